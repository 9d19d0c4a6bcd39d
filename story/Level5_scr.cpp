/*
 * Uses the background's frames as pages, with the shared count as the page number. With three
 * frames, two presses show 2 and 3, and the third makes the count 4, past the end, so the scene
 * goes on.
 */
#include "story/Level5_scr.h"

#include "engine/events/MouseEvent.h"

namespace story {

Level5_scr::Level5_scr(engine::Context& ctx, StoryState& state) : Level(ctx, state, "Background3_bkg") {
  bg_->gotoAndStop(1);
  state_.level.count = 1;
  auto next = child("next_btn");
  if (!next) return;
  nextBtn = next;
  next_ += next->addEventListener(engine::MouseEvent::MOUSE_DOWN, [this](engine::Event& e) {
    e.stopPropagation();
    ++state_.level.count;
    if (state_.level.count <= bg_->totalFrames()) {
      bg_->gotoAndStop(state_.level.count);
      return;
    }
    next_.clear();
    goOn();
  });
}

}  // namespace story
