/*
 * Stays on frame 1 and uses a listener held in stage_ to turn itself invisible.
 */
#include "story/orvane/MoreGames_btn.h"

namespace story::orvane {

MoreGames_btn::MoreGames_btn(engine::Context& ctx) : Buttons(ctx, "MoreGames_btn") {
  gotoAndStop(1);
  stage_ += addEventListener(engine::Event::ADDED_TO_STAGE, [this](engine::Event&) { setVisible(false); });
}

}  // namespace story::orvane
