#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "engine/raster/PixelOps.h"
#include "engine/raster/QuarterTurn.h"

// The turned copies of rasters are a shuffle of pixels made by hand: they must hold the very
// bytes cairo writes when it turns the same box with nearest-pixel sampling, for each quarter
// and both formats, and a copy turned back must give the box again.

using namespace engine;

namespace {

// Pixels that differ everywhere, with see-through ones among them.
SurfacePtr pattern(int w, int h, bool opaque) {
  SurfacePtr s = makeSurface(w, h);
  auto* data = cairo_image_surface_get_data(s.get());
  const int stride = cairo_image_surface_get_stride(s.get());
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const uint32_t a = opaque ? 0xFF : uint32_t((x * 7 + y * 3) & 0xFF);
      const uint32_t c = std::min<uint32_t>(a, uint32_t(x * 5 + y));
      reinterpret_cast<uint32_t*>(data + y * stride)[x] = (a << 24) | (c << 16) | ((c / 2) << 8) | (c / 3);
    }
  cairo_surface_mark_dirty(s.get());
  return s;
}

// The turned box as cairo paints it (the pixel map the cache used to give cairo).
SurfacePtr turnedByCairo(cairo_surface_t* src, const Rectangle& box, int quarter, cairo_format_t format) {
  const int w = int(box.width), h = int(box.height);
  const int tw = quarter == 2 ? w : h, th = quarter == 2 ? h : w;
  SurfacePtr out = adoptSurface(cairo_image_surface_create(format, tw, th));
  static const cairo_matrix_t kTurns[3] = {{0, 1, -1, 0, 0, 0}, {-1, 0, 0, -1, 0, 0}, {0, -1, 1, 0, 0, 0}};
  cairo_matrix_t m = kTurns[quarter - 1];
  m.x0 = quarter == 1 ? h : quarter == 2 ? w : 0;
  m.y0 = quarter == 1 ? 0 : quarter == 2 ? h : w;
  cairo_t* cr = cairo_create(out.get());
  cairo_set_matrix(cr, &m);
  cairo_set_source_surface(cr, src, -box.x, -box.y);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_fill(cr);
  cairo_destroy(cr);
  cairo_surface_flush(out.get());
  return out;
}

bool sameBytes(cairo_surface_t* a, cairo_surface_t* b) {
  const int w = cairo_image_surface_get_width(a), h = cairo_image_surface_get_height(a);
  if (w != cairo_image_surface_get_width(b) || h != cairo_image_surface_get_height(b)) return false;
  for (int y = 0; y < h; ++y)
    if (std::memcmp(cairo_image_surface_get_data(a) + y * cairo_image_surface_get_stride(a),
                    cairo_image_surface_get_data(b) + y * cairo_image_surface_get_stride(b), size_t(w) * 4) != 0)
      return false;
  return true;
}

}  // namespace

TEST(QuarterTurnTest, MatchesCairosNearestTurnByteForByte) {
  // A box larger than one block on one side and not a multiple of it, off the surface's corner.
  const Rectangle box{3, 5, 131, 70};
  for (bool opaque : {false, true})
    for (int quarter = 1; quarter <= 3; ++quarter) {
      SCOPED_TRACE(testing::Message() << "quarter " << quarter << (opaque ? ", into RGB24" : ", ARGB32"));
      SurfacePtr src = pattern(140, 80, opaque);
      const cairo_format_t format = opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32;
      SurfacePtr expected = turnedByCairo(src.get(), box, quarter, format);
      SurfacePtr got = adoptSurface(cairo_image_surface_create(format, cairo_image_surface_get_width(expected.get()),
                                                               cairo_image_surface_get_height(expected.get())));
      copyTurned(src.get(), box, quarter, got.get(), 0, 0);
      EXPECT_TRUE(sameBytes(expected.get(), got.get()));

      // Turned back into a clear surface at the box's place: the box again, and nothing outside it.
      SurfacePtr back = makeSurface(140, 80);
      const Rectangle whole{0, 0, double(cairo_image_surface_get_width(got.get())),
                            double(cairo_image_surface_get_height(got.get()))};
      copyTurned(got.get(), whole, 4 - quarter, back.get(), int(box.x), int(box.y));
      SurfacePtr want = makeSurface(140, 80);
      cairo_t* cr = cairo_create(want.get());
      cairo_set_source_surface(cr, src.get(), 0, 0);
      cairo_rectangle(cr, box.x, box.y, box.width, box.height);
      cairo_fill(cr);
      cairo_destroy(cr);
      cairo_surface_flush(want.get());
      EXPECT_TRUE(sameBytes(want.get(), back.get()));
    }
}
