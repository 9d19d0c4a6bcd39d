#pragma once
#include "story/orvane/Buttons.h"

namespace story {

// The menu's big Play button.
class Play_btn : public orvane::Buttons {
 public:
  explicit Play_btn(engine::Context& ctx) : Buttons(ctx, "Play_btn") { gotoAndStop(1); }
};

}  // namespace story
