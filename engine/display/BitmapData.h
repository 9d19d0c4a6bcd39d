#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/ColorTransform.h"
#include "engine/core/Geometry.h"
#include "engine/raster/BlendMode.h"
#include "engine/raster/PixelOps.h"

namespace engine {

class DisplayObject;

// A grid of pixels that display objects can be drawn into. An opaque bitmap keeps every pixel
// at full alpha. Colours are 0xAARRGGBB, unpremultiplied.
class BitmapData {
 public:
  BitmapData(int width, int height, bool transparent = true, uint32_t fillColor = 0xFFFFFFFF);

  int width() const { return width_; }
  int height() const { return height_; }
  bool transparent() const { return transparent_; }
  // Draws source and its children through matrix (its own transform is not used), with a
  // colour transform and a blend mode.
  void draw(const DisplayObject& source, const Matrix& matrix = {}, const ColorTransform& colorTransform = {},
            BlendMode blendMode = BlendMode::Normal);
  // Bounds of the pixels whose colour & mask equals color (or differs from it, !findColor).
  Rectangle getColorBoundsRect(uint32_t mask, uint32_t color, bool findColor = true) const;
  uint32_t getPixel32(int x, int y) const;
  void setPixel32(int x, int y, uint32_t argb);
  void fillRect(const Rectangle& rect, uint32_t argb);
  // Frees the pixels; the bitmap is 0 × 0 afterwards.
  void dispose();
  cairo_surface_t* surface() const { return surface_.get(); }
  // The pixels halved in size `halvings` times (each step averaging two by two), for drawing
  // them shrunk: made when first asked for, again after the pixels change, and kept; null when
  // there is no room for them.
  cairo_surface_t* reduced(int halvings) const;
  // Bumped whenever the pixels change (the bitmaps showing them do not hear of it).
  uint64_t version() const { return version_; }

 private:
  int width_, height_;
  bool transparent_;
  SurfacePtr surface_;
  uint64_t version_ = 1;
  mutable std::vector<SurfacePtr> halves_;  // halves_[i] is halved i + 1 times
  mutable uint64_t halvesVersion_ = 0;
};

}  // namespace engine
