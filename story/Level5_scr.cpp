/*
 * Turns the backdrop's frames with Next, using count as the frame shown: with five frames, four
 * presses reach frame 5 and the fifth makes count 6 and goes on.
 */
#include "story/Level5_scr.h"

#include "engine/events/MouseEvent.h"

namespace story {

Level5_scr::Level5_scr(engine::Context& ctx) : Level(ctx, "Background3_bkg") {
  bg_->gotoAndStop(1);
  count = 1;
  auto next = child("next_btn");
  if (!next) return;
  nextBtn = next;
  next_ += next->addEventListener(engine::MouseEvent::MOUSE_DOWN, [this](engine::Event& e) {
    e.stopPropagation();
    ++count;
    if (count <= bg_->totalFrames()) {
      bg_->gotoAndStop(count);
      return;
    }
    next_.clear();
    goOn();
  });
}

}  // namespace story
