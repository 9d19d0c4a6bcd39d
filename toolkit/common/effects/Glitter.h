#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <type_traits>

#include "toolkit/common/effects/GlitterCore.h"

namespace toolkit {

// The scale a particle's `life` is read and written on. Both count the same hundredths inside,
// so a particle lives its 50 ticks whichever scale its game reads.
enum class LifeScale {
  // A real number, 1 at birth and 0.02 less per tick: the shopping game's particles.
  Fraction,
  // A whole number, 100 at birth and 2 less per tick: the workout game's particles.
  Hundredths,
};

// Where the two particles differ.
struct GlitterOptions {
  LifeScale life = LifeScale::Fraction;
};

// A sparkle particle with its options fixed.
template <const GlitterOptions& Options>
class Glitter : public GlitterCore {
  static constexpr bool kFraction = Options.life == LifeScale::Fraction;

 public:
  using Life = std::conditional_t<kFraction, double, uint32_t>;

  // size: the star's radius in pixels; color: 0xRRGGBB.
  explicit Glitter(double size = 16, uint32_t color = 0xFFFFFF) : GlitterCore(size, color) {}

  // Life left, on the options' scale.
  Life life() const {
    if constexpr (kFraction)
      return lifeUnits() / 100.0;
    else
      return static_cast<uint32_t>(std::max(0, lifeUnits()));
  }
  void setLife(Life value) {
    if constexpr (kFraction)
      setLifeUnits(static_cast<int>(std::lround(value * 100)));
    else
      setLifeUnits(static_cast<int>(std::min<uint32_t>(value, INT32_MAX)));
  }
};

}  // namespace toolkit
