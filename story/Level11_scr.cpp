/*
 * Runs a rubbing task in two passes of 150 counted steps, with the mark mirrored in between, then
 * goes straight to the next scene without a Next button. A hand replaces the cursor's arrow for
 * the duration.
 */
#include "story/Level11_scr.h"

#include "story/Game.h"
#include "story/orvane/Cursor.h"
#include "story/orvane/Main.h"

namespace story {

Level11_scr::Level11_scr(engine::Context& ctx, StoryState& state) : Level(ctx, state, "Tummy_scr") {
  orvane::Main::rasterize_fnc(*bg_);
  arrowCircle = addLoose("ArrowCircle1_obj", "arrowCircle", 200, 100);
  arrowCircle->setMouseEnabled(false);
  arrowCircle->setMouseChildren(false);
  hand_ = make("Hand_obj", "hand");
  hand_->setMouseEnabled(false);
  hand_->setMouseChildren(false);
  state_.level.hand = hand_;
  if (auto c = cursor()) {
    // As a child of the cursor the hand follows it without any code per frame.
    c->addChild(hand_);
    if (auto arrow = c->getChildByName("curs")) arrow->setVisible(false);
  }
  bar_ = addLoose("Progress_bar", "progressBar", 21, 397);
  bar_->gotoAndStop(1);
  state_.level.progressBar = bar_;
  raiseCursor();
  state_.level.count = 0;
  if (auto g = game()) frame_ += g->addEventListener(engine::Event::ENTER_FRAME, [this](engine::Event&) { massage(); });
}

void Level11_scr::massage() {
  auto c = cursor();
  if (!c || !rubStep(*c, *arrowCircle)) return;
  if (snd().getEndSound_fnc()) snd().playSound_fnc(6, 2);
  showProgress();
  if (state_.level.count != 150) return;
  if (!secondPass_) {
    // The bar is drawn from this count, so it starts over for the second pass.
    state_.level.count = 0;
    secondPass_ = true;
    mirror(*arrowCircle);
    return;
  }
  frame_.clear();
  remove(arrowCircle);
  if (auto arrow = c->getChildByName("curs")) arrow->setVisible(true);
  snd().playSound_fnc(2);
  // The hand hangs on the cursor and the bar on the game, not on the background, so both are taken
  // off here before the scene changes.
  remove(hand_);
  remove(bar_);
  goOn();
}

}  // namespace story
