/*
 * Draws shapes with cairo on rasters of known size and checks the centre and radius that
 * SolidDisc::ofRaster measures from the pixels. Each case supplies a drawing function and the
 * range the radius must fall in.
 */
#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/raster/PixelOps.h"
#include "engine/raster/SolidDisc.h"

// The solid disc about a raster's centre reaches the nearest pixel that is not opaque, or the
// raster's edge, and no further.

using namespace engine;

TEST(SolidDiscTest, ReachesTheNearestGapOrEdge) {
  // Where least equals most the radius must be exact: the 60 by 40 raster gives 20, half its
  // shorter side.
  const struct {
    const char* name;
    int width, height;
    std::function<void(cairo_t*)> draw;
    double least, most;
  } cases[] = {
      {"an opaque raster, to its nearer edges", 60, 40, [](cairo_t* cr) { cairo_paint(cr); }, 20, 20},
      {"an opaque disc, to within its soft rim", 80, 80,
       [](cairo_t* cr) {
         // The rim's partly covered pixels are not opaque. Such a pixel reaches inward by at most
         // its diagonal, about 1.42, so the radius is at least 28.58.
         cairo_arc(cr, 40, 40, 30, 0, 2 * M_PI);
         cairo_fill(cr);
       },
       28.5, 30},
      {"a disc with a clear pixel 10 right of the centre, to that pixel's near side", 80, 80,
       [](cairo_t* cr) {
         cairo_arc(cr, 40, 40, 30, 0, 2 * M_PI);
         cairo_fill(cr);
         // Painting with the default operator could not make an opaque pixel clear again.
         cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
         // The pixel spans x from 50 to 51, so its near side is 10 from the centre at 40;
         // measuring to its middle would give about 10.5.
         cairo_rectangle(cr, 50, 40, 1, 1);
         cairo_fill(cr);
       },
       10, 10},
      {"a disc a little see-through, nowhere", 80, 80,
       [](cairo_t* cr) {
         // At alpha 0.99 even the central pixel falls short of opaque, so the radius is 0.
         cairo_set_source_rgba(cr, 0.2, 0.4, 0.6, 0.99);
         cairo_arc(cr, 40, 40, 30, 0, 2 * M_PI);
         cairo_fill(cr);
       },
       0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SurfacePtr raster = makeSurface(c.width, c.height);
    cairo_t* cr = cairo_create(raster.get());
    c.draw(cr);
    cairo_destroy(cr);
    const SolidDisc disc = SolidDisc::ofRaster(raster.get());
    EXPECT_EQ(disc.centre.x, c.width / 2.0);
    EXPECT_EQ(disc.centre.y, c.height / 2.0);
    EXPECT_GE(disc.radius, c.least);
    EXPECT_LE(disc.radius, c.most);
  }
}
