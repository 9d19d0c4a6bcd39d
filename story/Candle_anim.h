#pragma once
#include "engine/display/MovieClip.h"

namespace story {

// The candle's warm light: the candle plays from its second frame, and the last frame reports
// "EndEvent" on the animation.
class Candle_anim : public engine::MovieClip {
 public:
  explicit Candle_anim(engine::Context& ctx);
};

}  // namespace story
