#pragma once
#include <cstdint>

#include "toolkit/common/effects/GlitterCore.h"

namespace ru3::tolvanek {

// The sparkle particle of the workout game's bursts.
class Glitter : public toolkit::GlitterCore {
 public:
  // size: the star's radius in pixels; color: 0xRRGGBB.
  explicit Glitter(double size = 16, uint32_t color = 0xFFFFFF) : GlitterCore(size, color) {}

  // Life left: a whole number, 100 at birth, 2 less per tick.
  uint32_t life() const;
  void setLife(uint32_t value);
};

}  // namespace ru3::tolvanek
