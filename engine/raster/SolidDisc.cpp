#include "engine/raster/SolidDisc.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

SolidDisc SolidDisc::ofRaster(cairo_surface_t* raster) {
  SolidDisc disc;
  if (!raster || cairo_image_surface_get_format(raster) != CAIRO_FORMAT_ARGB32) return disc;
  cairo_surface_flush(raster);
  const unsigned char* data = cairo_image_surface_get_data(raster);
  const int w = cairo_image_surface_get_width(raster), h = cairo_image_surface_get_height(raster);
  const int stride = cairo_image_surface_get_stride(raster);
  const double cx = w / 2.0, cy = h / 2.0;
  disc.centre = {cx, cy};
  // Beyond the raster all is clear; within it the pixel that is not opaque nearest the centre,
  // by the nearest point of its square, bounds the disc. Rows are read from the middle out, each
  // only as far as the disc found so far reaches, and most are opaque all along that.
  double radius = std::min(cx, cy);
  auto gap = [&](int x) { return std::max({0.0, x - cx, cx - (x + 1)}); };
  for (int step = 0; step < h; ++step) {
    const int y = int(cy) + (step % 2 ? -(step + 1) / 2 : step / 2);
    if (y < 0 || y >= h) continue;
    const double dy = std::max({0.0, y - cy, cy - (y + 1)});
    if (dy >= radius) continue;
    const auto* row = reinterpret_cast<const uint32_t*>(data + int64_t(y) * stride);
    const double reach = std::sqrt(radius * radius - dy * dy);
    const int x0 = std::max(0, int(std::floor(cx - reach))), x1 = std::min(w, int(std::ceil(cx + reach)));
    uint32_t all = 0xFFFFFFFF;
    for (int x = x0; x < x1; ++x) all &= row[x];
    if ((all >> 24) == 255) continue;
    for (int x = x0; x < x1; ++x) {
      const double dx = gap(x);
      if ((row[x] >> 24) != 255 && dx * dx + dy * dy < radius * radius) radius = std::sqrt(dx * dx + dy * dy);
    }
  }
  disc.radius = radius;
  return disc;
}

}  // namespace engine
