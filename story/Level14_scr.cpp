#include "story/Level14_scr.h"

#include "engine/events/MouseEvent.h"
#include "story/Game.h"

namespace story {

Level14_scr::Level14_scr(engine::Context& ctx, StoryState& state) : Level(ctx, state, "Background8_bkg") {
  snd().playSound_fnc(10);
  snd().playSound_fnc(11);
  if (auto baby = child("child_obj")) baby->gotoAndPlay(1);
  hearts = addLoose("Hearts_obj", "hearts", 0, 0);
  hearts->setMouseEnabled(false);
  hearts->setMouseChildren(false);
  raiseCursor();
  auto again = child("playAgain_btn");
  if (!again) return;
  // Not stopped here: the press travels on to the host, which ends the visit. The story opens no
  // rate prompt of its own at its end: the prompt is the phone's, shown where its screens say.
  press_ += again->addEventListener(engine::MouseEvent::MOUSE_DOWN, [this](engine::Event&) {
    press_.clear();
    remove(hearts);
    snd().stopAllSounds_fnc(true);
    state_.game.levelId = 0;
    levelStart_fnc();
  });
}

}  // namespace story
