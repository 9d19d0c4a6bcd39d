#include <gtest/gtest.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "tests/support/SurfaceDifference.h"
#include "engine/render/PixelOps.h"
#include "engine/render/TurnedPaint.h"

// The turned paint of a layer must draw what cairo's bilinear paint draws, within a level or
// two, wherever the clip and the group it paints into lie.

using namespace engine;

namespace {

// A see-through disc with an opaque square and a half-clear stripe: edges of every kind.
SurfacePtr layer() {
  SurfacePtr s = makeSurface(90, 70);
  cairo_t* cr = cairo_create(s.get());
  cairo_arc(cr, 45, 35, 33, 0, 2 * M_PI);
  cairo_set_source_rgba(cr, 0.9, 0.3, 0.4, 0.8);
  cairo_fill(cr);
  cairo_rectangle(cr, 10, 10, 25, 25);
  cairo_set_source_rgb(cr, 0.2, 0.6, 0.9);
  cairo_fill(cr);
  cairo_rectangle(cr, 0, 50, 90, 6);
  cairo_set_source_rgba(cr, 1, 1, 0.2, 0.5);
  cairo_fill(cr);
  cairo_destroy(cr);
  cairo_surface_flush(s.get());
  return s;
}

SurfacePtr background() {
  SurfacePtr s = makeSurface(200, 160);
  cairo_t* cr = cairo_create(s.get());
  cairo_set_source_rgba(cr, 0.5, 0.9, 0.7, 0.6);
  cairo_rectangle(cr, 0, 0, 120, 160);
  cairo_fill(cr);
  cairo_destroy(cr);
  return s;
}

using testsurfaces::maxDifference;

struct Case {
  double degrees, scale, alpha;
  bool clipped, inGroup;
};

// Paints the layer either way, through a clip and into a pushed group if asked.
SurfacePtr paint(const Case& c, bool ours, bool* painted) {
  SurfacePtr target = background();
  cairo_t* cr = cairo_create(target.get());
  if (c.clipped) {
    cairo_rectangle(cr, 30, 20, 110, 90);
    cairo_clip(cr);
  }
  if (c.inGroup) cairo_push_group(cr);
  const double r = c.degrees * M_PI / 180;
  const Matrix m = Matrix::translation(-45, -35).concat(
      {c.scale * std::cos(r), c.scale * std::sin(r), -c.scale * std::sin(r), c.scale * std::cos(r), 100.3, 80.6});
  if (ours) {
    *painted = paintTurned(cr, layer().get(), m, c.alpha);
  } else {
    cairo_matrix_t cm{m.a, m.b, m.c, m.d, m.tx, m.ty};
    cairo_set_matrix(cr, &cm);
    SurfacePtr l = layer();
    cairo_set_source_surface(cr, l.get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    cairo_paint_with_alpha(cr, c.alpha);
    cairo_identity_matrix(cr);
  }
  if (c.inGroup) {
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
  }
  cairo_destroy(cr);
  return target;
}

}  // namespace

TEST(TurnedPaintTest, DrawsWhatCairosBilinearPaintDraws) {
  const Case cases[] = {
      {10, 1, 1, false, false}, {-37, 1, 1, false, false}, {135, 1, 0.6, false, false},
      {20, 1.3, 1, true, false}, {250, 0.8, 1, false, true}, {45, 1, 0.4, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.degrees << " degrees, scale " << c.scale << ", alpha " << c.alpha
                                    << (c.clipped ? ", clipped" : "") << (c.inGroup ? ", in a group" : ""));
    bool painted = false;
    SurfacePtr ours = paint(c, true, &painted);
    ASSERT_TRUE(painted);
    EXPECT_LE(maxDifference(ours.get(), paint(c, false, nullptr).get()), 3);
  }
}

TEST(TurnedPaintTest, LeavesToCairoWhatItCannotPaint) {
  SurfacePtr target = background();
  SurfacePtr before = background();
  cairo_t* cr = cairo_create(target.get());
  const Matrix turn{0.8, 0.6, -0.6, 0.8, 50, 20};
  cairo_set_operator(cr, CAIRO_OPERATOR_ADD);  // not over
  EXPECT_FALSE(paintTurned(cr, layer().get(), turn, 1));
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  cairo_arc(cr, 100, 80, 40, 0, 2 * M_PI);  // a round clip
  cairo_clip(cr);
  EXPECT_FALSE(paintTurned(cr, layer().get(), turn, 1));
  cairo_destroy(cr);
  EXPECT_EQ(maxDifference(target.get(), before.get()), 0);
}
