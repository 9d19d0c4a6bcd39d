/*
 * Paints one small test bitmap twice under the same matrix, through the engine's Renderer and
 * through plain cairo, and compares the two frames. Turned or enlarged, the largest difference is
 * held to a small limit. Shrunk, the average difference and the summed alpha are held to limits
 * instead. The last test changes the pixels between two paints, so halved pixels kept from the
 * first paint would show up as the old picture.
 */
#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>

#include "engine/display/Bitmap.h"
#include "engine/display/BitmapData.h"
#include "engine/raster/PixelOps.h"
#include "engine/render/Renderer.h"
#include "tests/support/SurfaceDifference.h"

// A bitmap shown turned or scaled (a sparkle twinkling) is painted by our own bilinear paint,
// from its pixels halved where it is shrunk: it must look as cairo's paint of it looks.

using namespace engine;

namespace {

// A soft round sparkle with a hard-edged bar through it.
std::shared_ptr<BitmapData> sparkle() {
  auto bd = std::make_shared<BitmapData>(64, 48, true, 0);
  cairo_t* cr = cairo_create(bd->surface());
  cairo_pattern_t* glow = cairo_pattern_create_radial(32, 24, 0, 32, 24, 24);
  cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.9, 0.3, 1);
  cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.5, 0.8, 0);
  cairo_set_source(cr, glow);
  cairo_paint(cr);
  cairo_pattern_destroy(glow);
  cairo_rectangle(cr, 4, 20, 56, 8);
  cairo_set_source_rgb(cr, 0.2, 0.4, 0.9);
  cairo_fill(cr);
  cairo_destroy(cr);
  cairo_surface_mark_dirty(bd->surface());
  bd->fillRect({0, 0, 0, 0}, 0);  // the pixels changed behind its back: say so
  return bd;
}

// The bitmap's middle, (32, 24) of 64 by 48, goes to the origin before the turn and scale, so it
// lands on (60.4, 50.7) whatever the arguments. The fractions put the bitmap's pixels between
// those of the target even when it is not turned.
Matrix placed(double degrees, double scale) {
  const double r = degrees * M_PI / 180;
  return Matrix::translation(-32, -24).concat(
      {scale * std::cos(r), scale * std::sin(r), -scale * std::sin(r), scale * std::cos(r), 60.4, 50.7});
}

SurfacePtr ours(const std::shared_ptr<BitmapData>& bd, const Matrix& m) {
  SurfacePtr target = makeSurface(120, 100);
  cairo_t* cr = cairo_create(target.get());
  Bitmap bitmap(bd);
  Renderer().render(bitmap, cr, m);
  cairo_destroy(cr);
  return target;
}

SurfacePtr cairos(const std::shared_ptr<BitmapData>& bd, const Matrix& m) {
  SurfacePtr target = makeSurface(120, 100);
  cairo_t* cr = cairo_create(target.get());
  // cairo's matrix fields run xx, yx, xy, yy, x0, y0, which is the order a, b, c, d, tx, ty.
  cairo_matrix_t cm{m.a, m.b, m.c, m.d, m.tx, m.ty};
  cairo_set_matrix(cr, &cm);
  cairo_set_source_surface(cr, bd->surface(), 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
  return target;
}

struct Compared {
  double meanDifference;  // per channel
  double coverage;        // our summed alpha over cairo's
};

// b is read with a's stride and height, so both need the same size and format, and b needs some
// alpha to divide by.
Compared compare(cairo_surface_t* a, cairo_surface_t* b) {
  cairo_surface_flush(a);
  cairo_surface_flush(b);
  const unsigned char *pa = cairo_image_surface_get_data(a), *pb = cairo_image_surface_get_data(b);
  const int stride = cairo_image_surface_get_stride(a), h = cairo_image_surface_get_height(a);
  double diff = 0, alphaA = 0, alphaB = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < cairo_image_surface_get_width(a) * 4; ++x) {
      diff += std::abs(pa[y * stride + x] - pb[y * stride + x]);
      if (x % 4 == 3) alphaA += pa[y * stride + x], alphaB += pb[y * stride + x];
    }
  return {diff / (double(stride) * h), alphaA / alphaB};
}

}  // namespace

TEST(BitmapPaintTest, TurnedOrGrownItDrawsWhatCairoDraws) {
  const struct { double degrees, scale; } cases[] = {{30, 1}, {0, 1.5}, {200, 0.8}, {-75, 2.2}};
  auto bd = sparkle();
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.degrees << " degrees at " << c.scale);
    const Matrix m = placed(c.degrees, c.scale);
    EXPECT_LE(testsurfaces::maxDifference(ours(bd, m).get(), cairos(bd, m).get()), 3);
  }
}

// The mean runs over the whole 120 by 100 frame, and at scale 0.12 the bitmap covers only about 8
// by 6 pixels of it, so the coverage ratio is checked as well.
TEST(BitmapPaintTest, ShrunkItKeepsCairosLookAndCoverage) {
  const struct { double degrees, scale; } cases[] = {{0, 0.5}, {45, 0.3}, {120, 0.6}, {10, 0.12}};
  auto bd = sparkle();
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.degrees << " degrees at " << c.scale);
    const Matrix m = placed(c.degrees, c.scale);
    SurfacePtr mine = ours(bd, m);
    const Compared d = compare(mine.get(), cairos(bd, m).get());
    EXPECT_LT(d.meanDifference, 1.0);
    EXPECT_NEAR(d.coverage, 1.0, 0.04);
  }
}

TEST(BitmapPaintTest, ShrunkItShowsThePixelsAsTheyAreNow) {
  auto bd = sparkle();
  const Matrix m = placed(0, 0.25);
  ours(bd, m);  // the halved pixels are made and kept
  bd->fillRect({0, 0, 64, 48}, 0xFF00C000);
  SurfacePtr after = ours(bd, m);
  // At scale 0.25 the bitmap spans x 52.4 to 68.4 and y 44.7 to 56.7, so this pixel lies well
  // inside it, clear of blended edges.
  EXPECT_EQ(getPixel32(after.get(), 60, 50), 0xFF00C000u);
}
