/*
 * Plays the background once and watches its frame number: a fanfare at frame 50, the Next button
 * at the last frame.
 */
#include "story/Level1_scr.h"

namespace story {

Level1_scr::Level1_scr(engine::Context& ctx, StoryState& state) : Level(ctx, state, "Background1_bkg") {
  bg_->gotoAndPlay(1);
  frame_ += everyFrame([this] { watch(); });
}

void Level1_scr::watch() {
  // The heralds raise their trumpets on frame 50.
  if (bg_->currentFrame() == 50 && !fanfare_) {
    // Keeps the fanfare to one playing, however many ticks frame 50 lasts.
    fanfare_ = true;
    snd().playSound_fnc(8, 3);
  }
  if (bg_->currentFrame() != bg_->totalFrames()) return;
  frame_.clear();
  // listenNext() looks the button up by this name on the background, so it must be added there
  // first.
  auto next = make("Next_btn", "next_btn");
  next->setX(480);
  next->setY(430);
  next->setMouseChildren(false);
  bg_->addChild(next);
  if (auto palanquin = child("palankin_obj"))
    if (auto bearers = palanquin->getChild<engine::MovieClip>("slave1_obj")) bearers->gotoAndStop(1);
  raiseCursor();
  listenNext();
}

}  // namespace story
