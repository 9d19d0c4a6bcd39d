/*
 * Holds the pixels of a bitmap in a cairo surface, along with smaller copies made on demand for
 * drawing it scaled down. Each method that changes pixels raises version_, and reduced() compares
 * that count with the one its copies were made at. Without a surface, as after dispose(), the
 * methods do nothing or return an empty result.
 */
#include "engine/display/BitmapData.h"

#include <cairo.h>

#include <cstddef>

#include "engine/display/DrawInto.h"

namespace engine {

BitmapData::BitmapData(int width, int height, bool transparent, uint32_t fillColor)
    : width_(width > 0 ? width : 0), height_(height > 0 ? height : 0), transparent_(transparent) {
  surface_ = makeSurface(width_, height_);
  if (!transparent_) fillColor |= 0xFF000000u;
  // New surfaces are clear already: a transparent fill has nothing to do.
  if (surface_ && premultiply(fillColor) != 0)
    engine::fillRect(surface_.get(), {0, 0, double(width_), double(height_)}, fillColor);
}

void BitmapData::draw(const DisplayObject& source, const Matrix& matrix, const ColorTransform& ct, BlendMode blend) {
  if (!surface_) return;
  version_++;
  drawInto(surface_.get(), source, matrix, ct, blend);
  if (!transparent_) {
    // Whatever was drawn, an opaque bitmap stays opaque.
    cairo_surface_t* s = surface_.get();
    // cairo requires a flush before its pixels are touched directly and mark_dirty afterwards, or
    // it may work from stale contents.
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < height_; ++y) {
      // Rows are stride bytes apart, which may be more than width_ * 4.
      auto* row = reinterpret_cast<uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
      for (int x = 0; x < width_; ++x) row[x] |= 0xFF000000u;
    }
    cairo_surface_mark_dirty(s);
  }
}

Rectangle BitmapData::getColorBoundsRect(uint32_t mask, uint32_t color, bool findColor) const {
  if (!surface_) return {};
  return colorBoundsRect(surface_.get(), mask, color, findColor);
}

uint32_t BitmapData::getPixel32(int x, int y) const { return surface_ ? engine::getPixel32(surface_.get(), x, y) : 0; }

void BitmapData::setPixel32(int x, int y, uint32_t argb) {
  if (!surface_) return;
  version_++;
  if (!transparent_) argb |= 0xFF000000u;
  engine::setPixel32(surface_.get(), x, y, argb);
}

void BitmapData::fillRect(const Rectangle& rect, uint32_t argb) {
  if (!surface_) return;
  version_++;
  if (!transparent_) argb |= 0xFF000000u;
  engine::fillRect(surface_.get(), rect, argb);
}

cairo_surface_t* BitmapData::reduced(int halvings) const {
  if (halvings <= 0 || !surface_) return surface_.get();
  // The pixels have changed since the copies were made, so all of them are dropped.
  if (halvesVersion_ != version_) {
    halves_.clear();
    halvesVersion_ = version_;
  }
  // Each level is halved from the one before and kept, so asking for 3 after 1 makes two more.
  // Level n sits at index n - 1, since the full-size surface is not in the list.
  while (int(halves_.size()) < halvings) {
    SurfacePtr next = halveSurface(halves_.empty() ? surface_.get() : halves_.back().get());
    if (!next) return nullptr;
    halves_.push_back(std::move(next));
  }
  return halves_[size_t(halvings) - 1].get();
}

void BitmapData::dispose() {
  surface_.reset();
  halves_.clear();
  version_++;
  width_ = height_ = 0;
}

}  // namespace engine
