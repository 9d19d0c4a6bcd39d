/*
 * Steps the shared cloud through its frames on presses anywhere in the game. It starts at 8; the
 * first press shows 9, the second shows 10, drops the press listener and hands over to Next.
 */
#include "story/Level6_scr.h"

#include "engine/events/MouseEvent.h"
#include "story/Game.h"

namespace story {

Level6_scr::Level6_scr(engine::Context& ctx, StoryState& state) : Level(ctx, state, "Background4_bkg") {
  auto queen = child("ilvana_obj");
  auto c = make("Cloud_obj", "cloud");
  if (queen) {
    // For a queen at x 100 and a cloud 80 wide, x is 100 + 40 + 30 = 170.
    c->setX(queen->x() + c->width() / 2 + 30);
    c->setY(queen->y() + c->height() + 50);
  }
  bg_->addChild(c);
  c->gotoAndStop(8);
  state_.level.cloud = c;
  if (auto g = game())
    press_ += g->addEventListener(engine::MouseEvent::MOUSE_DOWN, [this](engine::Event&) {
      auto c = state_.level.cloud.lock();
      if (!c) return;
      c->nextFrame();
      if (c->currentFrame() != 10) return;
      press_.clear();
      listenNext();
    });
  if (auto next = child("next_btn")) next->setVisible(false);
}

}  // namespace story
