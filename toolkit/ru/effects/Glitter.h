#pragma once
#include <cstdint>

#include "toolkit/common/effects/GlitterCore.h"

namespace ru::tolvanek {

// The sparkle particle of the shopping game's bursts.
class Glitter : public toolkit::GlitterCore {
 public:
  // size: the star's radius in pixels; color: 0xRRGGBB.
  explicit Glitter(double size = 16, uint32_t color = 0xFFFFFF) : GlitterCore(size, color) {}

  // Life left: a real number, 1 at birth, 0.02 less per tick.
  double life() const;
  void setLife(double value);
};

}  // namespace ru::tolvanek
