#pragma once
#include "engine/display/MovieClip.h"

namespace story {

// The palanquin carrying the queen away; the fanfare sounds as she looks out, on frame 49.
class Palanquin_anim : public engine::MovieClip {
 public:
  explicit Palanquin_anim(engine::Context& ctx);
};

}  // namespace story
