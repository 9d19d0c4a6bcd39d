#pragma once
#include <cstdint>
#include <memory>

#include "engine/display/Sprite.h"

namespace toolkit {

// The sparkle particle both toolkit versions share: a four-pointed star with a bright dot and a
// soft halo, rasterized once per size and colour and then only moved, turned and scaled. It
// takes no pointer events.
//
// Its life is counted in hundredths of a full life (100 at birth, 2 per tick), so both versions
// step exactly alike; each version's face shows it on its own scale.
class GlitterCore : public engine::Sprite {
 public:
  static constexpr int kLifeStart = 100;  // at birth
  static constexpr int kLifeStep = 2;     // taken off on every tick
  static constexpr int kLifeHalf = 50;    // the particle grows while above this, then shrinks

  // Life left, in hundredths (0 or below: spent).
  int lifeUnits() const { return life_; }
  void setLifeUnits(int units) { life_ = units; }
  double size() const { return size_; }

 protected:
  // size: the star's radius in pixels; color: 0xRRGGBB.
  GlitterCore(double size, uint32_t color);

 private:
  int life_ = kLifeStart;
  double size_;
};

}  // namespace toolkit
