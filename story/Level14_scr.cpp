#include "story/Level14_scr.h"

#include "engine/events/MouseEvent.h"
#include "story/Game.h"
#include "story/orvane/Snd.h"

namespace story {

using orvane::Snd;

Level14_scr::Level14_scr(engine::Context& ctx) : Level(ctx, "Background8_bkg") {
  Snd::playSound_fnc(ctx_, 10);
  Snd::playSound_fnc(ctx_, 11);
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
    Snd::stopAllSounds_fnc(ctx_, true);
    Game::levelId = 0;
    levelStart_fnc(ctx_);
  });
}

}  // namespace story
