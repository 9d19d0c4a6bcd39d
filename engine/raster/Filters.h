#pragma once
#include <cairo.h>

#include <array>
#include <cstdint>
#include <variant>
#include <vector>

#include "engine/raster/PixelOps.h"

namespace engine {

// A soft halo of one colour around (or inside) the object's shape.
struct GlowFilter {
  uint32_t color = 0xFF0000;  // 0xRRGGBB
  double alpha = 1, blurX = 6, blurY = 6, strength = 2;
  int quality = 1;  // box blur passes
  bool inner = false, knockout = false;
  bool operator==(const GlowFilter&) const = default;
};

// A glow offset by `distance` along `angle` (degrees, clockwise from the x axis as y points down).
struct DropShadowFilter {
  double distance = 4, angle = 45;
  uint32_t color = 0;  // 0xRRGGBB
  double alpha = 1, blurX = 4, blurY = 4, strength = 1;
  int quality = 1;
  bool inner = false, knockout = false, hideObject = false;
  bool operator==(const DropShadowFilter&) const = default;
};

// A box blur of the whole image, `quality` passes wide `blurX` by `blurY`.
struct BlurFilter {
  double blurX = 4, blurY = 4;
  int quality = 1;
  bool operator==(const BlurFilter&) const = default;
};

// A 4x5 matrix on unpremultiplied RGBA (row-major: R' = m0 R + m1 G + m2 B + m3 A + m4, ...),
// offsets in 0..255 units.
struct ColorMatrixFilter {
  std::array<double, 20> matrix = {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};
  bool operator==(const ColorMatrixFilter&) const = default;
};

// One entry of an object's filter list.
using Filter = std::variant<GlowFilter, DropShadowFilter, BlurFilter, ColorMatrixFilter>;

// How many device pixels a filter adds on each side of the image it works on.
struct Padding {
  int left = 0, top = 0, right = 0, bottom = 0;
  Padding operator+(const Padding& o) const {
    return {.left = left + o.left, .top = top + o.top, .right = right + o.right, .bottom = bottom + o.bottom};
  }
  bool isZero() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
  bool operator==(const Padding&) const = default;
};

// How far a filter grows an image drawn at `scale` device pixels per stage unit (blur
// amounts and distances are in stage units and scale with the drawing).
Padding filterPadding(const Filter& filter, double scale);
// The combined growth of a list of filters applied one after the other.
Padding filterPadding(const std::vector<Filter>& filters, double scale);

// Applies the filters in list order to a copy of `source` and returns a new surface larger
// by their combined padding, the source's pixel (0, 0) lying at (padding.left, padding.top).
// Returns null for a null or non-ARGB32 source.
SurfacePtr applyFilters(const std::vector<Filter>& filters, cairo_surface_t* source, double scale,
                        Padding* outPadding = nullptr);

}  // namespace engine
