// The screens' entry actions and the handlers that move between screens.
#include <string>

#include "engine/device/ClassRegistry.h"
#include "engine/device/Config.h"
#include "engine/device/Device.h"
#include "engine/display/Stage.h"
#include "engine/events/MouseEvent.h"
#include "engine/sound/Sound.h"
#include "engine/sound/SoundChannel.h"
#include "engine/sound/SoundMixer.h"
#include "engine/sound/VoicePlayer.h"
#include "shell/PhoneShell.h"
#include "shell/SavedProgress.h"

namespace shell {

void PhoneShell::enterScreen(int frame) {
  // Leaving a screen stops its voice and what it had still to say.
  ctx_.voices().stop();
  turnViewFor(frame);
  enterScreenOnly(frame);
  // Frame 1 is left out because startUp restores or clears the saved place itself; saving after a
  // restart would store again what it had just cleared.
  if (frame != 1) keepProgress();
}

void PhoneShell::enterScreenOnly(int frame) {
  switch (frame) {
    case 1: startUp(); break;
    case 2: enterHome(); break;
    case 3:
    case 4:
    case 5: enterCall(frame); break;
    case 6: enterDialer(); break;
    case 7:
    case 8:
    case 9: enterChat(frame - 6); break;
    case 10:
    case 12:
    case 26:
      enterInvitation(frame);
      // The invitation leads to its link screen, or straight into the game on a visit again.
      announceLinkGame(frame == 10 ? 1 : frame == 12 ? 2 : 3);
      break;
    case 11: enterLink(1); break;
    case 13: enterLink(2); break;
    case 27: enterLink(3); break;
    case 14: enterFinale(); break;
    case 22: enterRouter(); break;
    case 23:
    case 24:
    case 25: enterRestart(frame); break;
    // A frame that no game row names passes through enterGame without effect.
    default: enterGame(frame); break;  // 15 to 21
  }
}

void PhoneShell::turnViewFor(int frame) {
  // The containers lie turned 90° clockwise; a window that turns its view back by 90° shows
  // the game upright.
  auto* st = stage();
  if (!st) return;
  // True on the running screens 15, 18 and 21, not on the opening and passing ones; every other
  // screen sets the turn back to 0. The container's 90 and the view's 270 add up to a full 360.
  bool turn = isGameScreen(frame) && ctx_.settings().getBool("view.turn_games");
  st->setViewTurn(turn ? 270 : 0);
}

void PhoneShell::startUp() {
  stop();
  bgSndObj = ctx_.classes().create<engine::Sound>("bgsnd1");
  // The order from here to applyTo matters: takeSavedProgress may put the mute button on frame 2,
  // which resetProgress reads into pauseSound, and the saved values go in last because the reset
  // would wipe them. On a later start-up nothing comes back, so the reset stands.
  auto saved = takeSavedProgress();
  holdStartMute();
  sSound1();
  wirePress(clip("mute_btn"), &PhoneShell::muteSound);
  if (auto* st = stage()) listen(*st, engine::KeyboardEvent::KEY_UP, &PhoneShell::listenKey);
  showFeedback(true);
  resetProgress();
  if (saved) saved->applyTo(*this);
  showChild("base", false);
  wirePress(getChildByName("start_btn"), &PhoneShell::onclickstart_btn);
  setupAdvertising();
  addListeners();
}

void PhoneShell::resetProgress() {
  gm = gm1 = 0;
  BBArr.assign(7, 0);
  bn1 = bn2 = bn3 = 0;
  vcc1 = vcc2 = vcc3 = 0;
  vc1.assign(5, 0.0);
  vc2.assign(5, 0.0);
  vc3.assign(5, 0.0);
  DS1 = {0, 28.8, 65.8, 93.8, 116.8, 150.8, 195.8, 208.8, 255};
  // The link counters start at 1 because the first bubbles stand there on entry; the first reveal
  // makes it 2. enterLink takes the column's place from mSA, mSA1 or mSA2 from 2 on, so these
  // zeros do not move it.
  ic = ic1 = ic2 = 1;
  km = 0;
  mSA.assign(3, 0.0);
  mSA1.assign(3, 0.0);
  mSA2.assign(3, 0.0);
  BBNm.assign(6, 0);
  // Entries 1 to 3 mark a game played, 4 to 6 its follow-up bubbles as started.
  BBArr1.assign(7, 0);
  ENT.assign(4, 0);
  outFin = false;
  // The sound stays off when the start-up found the phone muted (the button shows it muted),
  // so that effects do not play under a muted button.
  pauseSound = muteFrame() == 2;
  cuD = 0;
  subSoundChannel = nullptr;
  preloader = preloaderw = preloaderv = nullptr;
}

void PhoneShell::onclickstart_btn(engine::Event&) { gotoAndStop("s1"); }

void PhoneShell::enterHome() {
  showFeedback(true);
  stop();
  showChild("base", false);
  // openGame sets the flag, so callF runs once on the first return here after a game, not on each
  // visit.
  if (outFin) {
    outFin = false;
    callF();
  }
  auto back = getChildByName("start_btn1");
  if (back) back->setVisible(gm1 != 0);
  wirePress(back, &PhoneShell::onclickstart_btn2);
  for (int i = 1; i <= 3; ++i) {
    auto picture = clip("v" + std::to_string(i));
    if (!picture) continue;
    // The pictures lie on the cards; presses go through to the cards.
    picture->setMouseEnabled(false);
    picture->setMouseChildren(false);
    if (auto face = clipIn(picture, "d")) face->gotoAndStop(i);
  }
  for (int i = 1; i <= 3; ++i) wirePress(getChildByName("w" + std::to_string(i)), &PhoneShell::onclickW);
  // The finale needs all three chat counters at 8 and all three games entered; ENT is set when a
  // game opens, so it need not have been played to its end.
  if (bn1 == 8 && bn2 == 8 && bn3 == 8 && ENT[1] == 1 && ENT[2] == 1 && ENT[3] == 1) {
    showChild("base", true);
    after(800, &PhoneShell::opp1);
  }
}

void PhoneShell::onclickW(engine::Event& e) {
  auto* control = dynamic_cast<engine::DisplayObject*>(e.currentTarget());
  if (!control || control->name().size() < 2) return;
  // The card's number is the second character of its name: "w2" gives 2. The range check keeps gm
  // valid as an index into BBArr and d.
  int n = control->name()[1] - '0';
  if (n < 1 || n > 3) return;
  gm = n;
  // onMM1 sets the entry once the friend's number was dialled right; from then on the card skips
  // the dialler.
  if (BBArr[gm] == 0)
    gotoAndStop("s6");
  else
    gotoAndStop(gm == 1 ? "s10" : gm == 2 ? "s11" : "s12");
}

void PhoneShell::onclickstart_btn2(engine::Event&) {
  if (gm1 == 1) gotoAndStop("s10");
  if (gm1 == 2) gotoAndStop("s11");
  if (gm1 == 3) gotoAndStop("s12");
}

void PhoneShell::opp1() {
  showChild("base", false);
  gotoAndStop("s27");
}

// The frames do not follow the friends' order: onMM1 sends friend 1 to s5, 2 to s3 and 3 to s4,
// and after two seconds these go on to s10, s11 and s12.
void PhoneShell::enterCall(int frame) {
  showFeedback(true);
  if (frame == 3) after(2000, &PhoneShell::t11);
  if (frame == 4) after(2000, &PhoneShell::t111);
  if (frame == 5) after(2000, &PhoneShell::t1);
}

void PhoneShell::t1() { gotoAndStop("s10"); }
void PhoneShell::t11() { gotoAndStop("s11"); }
void PhoneShell::t111() { gotoAndStop("s12"); }

void PhoneShell::enterInvitation(int frame) {
  showFeedback(true);
  auto button = getChildByName("start_btn");
  if (frame == 10) wirePress(button, &PhoneShell::eonclickstart_btn);
  if (frame == 12) wirePress(button, &PhoneShell::reonclickstart_btn);
  if (frame == 26) wirePress(button, &PhoneShell::eonclickstart_btn34);
  playSound("sk3");
}

void PhoneShell::eonclickstart_btn(engine::Event&) {
  // Beyond the friends' 1 to 3, the values 4 and 5 tell upp11 which link screen to return to.
  gm1 = 4;
  gotoAndStop("s24");
}

void PhoneShell::reonclickstart_btn(engine::Event&) {
  gm1 = 5;
  gotoAndStop("s26");
}

void PhoneShell::eonclickstart_btn34(engine::Event&) { gotoAndStop("s40"); }

void PhoneShell::enterFinale() {
  stop();
  showFeedback(true);
  wirePress(getChildByName("start_btn"), &PhoneShell::bbonclickstart_btn);
}

void PhoneShell::bbonclickstart_btn(engine::Event&) {
  ctx_.mixer().stopAll();
  gotoAndStop("startPage");
  if (auto menu = childIn(getChildByName("feedback"), "feedbackMenu")) menu->setVisible(true);
}

// gamePlayAgain comes through here after letting the old game go, so that the opening screen is
// entered afresh and openGame makes a new one.
void PhoneShell::enterRestart(int frame) {
  gotoAndStop(frame == 23 ? "s28" : frame == 24 ? "s29" : "s32");
  showFeedback(true);
}

void PhoneShell::enterRouter() {
  stop();
  showFeedback(true);
  upp11();
}

void PhoneShell::upp11() {
  if (gm1 == 4)
    gotoAndStop("s24");
  else if (gm1 == 5)
    gotoAndStop("s26");
  else
    gotoAndStop("s1");
}

}  // namespace shell
