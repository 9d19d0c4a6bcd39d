#pragma once
#include <cstdint>

namespace engine {

// Per-channel multiply-then-offset applied to an object's drawn pixels (unpremultiplied,
// channels 0..255): out = in * multiplier + offset, clamped.
struct ColorTransform {
  double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
  double redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;

  // A transform that paints everything in one colour (0xRRGGBB), keeping alpha.
  static ColorTransform tint(uint32_t rgb) {
    return {0, 0, 0, 1, double((rgb >> 16) & 0xFF), double((rgb >> 8) & 0xFF), double(rgb & 0xFF), 0};
  }
  // This transform applied after inner: the combined effect of inner then this.
  ColorTransform concat(const ColorTransform& inner) const {
    return {redMultiplier * inner.redMultiplier,
            greenMultiplier * inner.greenMultiplier,
            blueMultiplier * inner.blueMultiplier,
            alphaMultiplier * inner.alphaMultiplier,
            inner.redOffset * redMultiplier + redOffset,
            inner.greenOffset * greenMultiplier + greenOffset,
            inner.blueOffset * blueMultiplier + blueOffset,
            inner.alphaOffset * alphaMultiplier + alphaOffset};
  }
  bool isIdentity() const {
    return redMultiplier == 1 && greenMultiplier == 1 && blueMultiplier == 1 && alphaMultiplier == 1 &&
           redOffset == 0 && greenOffset == 0 && blueOffset == 0 && alphaOffset == 0;
  }
  // Only alpha is scaled: can be drawn as a plain paint with alpha, no pixel pass.
  bool isAlphaOnly() const {
    return redMultiplier == 1 && greenMultiplier == 1 && blueMultiplier == 1 && redOffset == 0 && greenOffset == 0 &&
           blueOffset == 0 && alphaOffset == 0;
  }
  bool operator==(const ColorTransform&) const = default;
};

}  // namespace engine
