/*
 * Turns a box of 32-bit pixels by walking the target in blocks and fetching each pixel from the
 * source through the inverse mapping. It works on cairo's pixel memory directly, so both surfaces
 * are flushed first and the target is marked dirty last. A quarter outside 1..3 copies nothing.
 */
#include "engine/raster/QuarterTurn.h"

#include <cairo.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace engine {

void copyTurned(cairo_surface_t* from, const Rectangle& box, int quarter, cairo_surface_t* to, int atX, int atY) {
  if (quarter < 1 || quarter > 3) return;
  cairo_surface_flush(from);
  cairo_surface_flush(to);
  const int sx = int(box.x), sy = int(box.y), w = int(box.width), h = int(box.height);
  const int sStride = cairo_image_surface_get_stride(from), dStride = cairo_image_surface_get_stride(to);
  const unsigned char* src = cairo_image_surface_get_data(from);
  unsigned char* dst = cairo_image_surface_get_data(to);
  const bool intoRgb = cairo_image_surface_get_format(to) == CAIRO_FORMAT_RGB24;
  const bool fromRgb = cairo_image_surface_get_format(from) == CAIRO_FORMAT_RGB24;
  // RGB24 leaves its top byte undefined, so it is forced to 255 where the target reads it as
  // alpha; otherwise the OR with 0 changes nothing.
  const uint32_t opaque = fromRgb && !intoRgb ? 0xFF000000u : 0;
  auto at = [&](int u, int v) {
    return reinterpret_cast<const uint32_t*>(src + static_cast<std::ptrdiff_t>(sy + v) * sStride)[sx + u];
  };
  // Source pixel (u, v) of the box goes to (h - 1 - v, u) for a quarter, (w - 1 - u, h - 1 - v)
  // for a half, (v, w - 1 - u) for three quarters, counted from (atX, atY).
  const int tw = quarter == 2 ? w : h, th = quarter == 2 ? h : w;
  constexpr int kBlock = 64;
  for (int by = 0; by < th; by += kBlock) {
    for (int bx = 0; bx < tw; bx += kBlock) {
      const int ey = std::min(th, by + kBlock), ex = std::min(tw, bx + kBlock);
      for (int y = by; y < ey; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(dst + static_cast<std::ptrdiff_t>(atY + y) * dStride) + atX;
        for (int x = bx; x < ex; ++x) {
          // The mapping above inverted: a 3 by 2 box turned one quarter fills 2 by 3, and target
          // (0, 0) reads source (0, 1).
          const uint32_t p = quarter == 1   ? at(y, h - 1 - x)
                             : quarter == 2 ? at(w - 1 - x, h - 1 - y)
                                            : at(w - 1 - y, x);
          row[x] = p | opaque;
        }
      }
    }
  }
  cairo_surface_mark_dirty(to);
}

}  // namespace engine
