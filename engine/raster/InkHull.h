#pragma once
#include <array>

#include "engine/core/Geometry.h"

typedef struct _cairo_surface cairo_surface_t;

namespace engine {

// How far a picture's ink reaches in sixteen directions, in its own units: a convex outline
// around every pixel of its raster that is not clear. A box taken through a turn is as large
// as the picture's whole rectangle turned; a round dial's ink turned is no larger than it is
// upright, and its redraw covers no more.
class InkHull {
 public:
  static constexpr int kDirections = 16;

  // The hull of an ARGB32 raster whose pixel (0, 0) lies at `origin` and that has `scale` pixels
  // a unit. The outline stands a pixel outside the ink, so rasters at other scales stay inside.
  // Empty when no pixel shows.
  static InkHull ofRaster(cairo_surface_t* raster, Point origin, double scale);

  bool isEmpty() const { return empty_; }
  // The outline as half-planes: the ink lies where direction(k) . p <= support(k) for every k,
  // the directions k * 2 pi / 16.
  static Point direction(int k);
  double support(int k) const { return support_[k]; }
  // The device box of the ink shown through m; never larger than needed by more than the
  // outline's slack (a few per cent of the ink's size between two of its directions).
  Rectangle boundsThrough(const Matrix& m) const;

 private:
  // The furthest ink along a vector of any length: the dot product of it with the furthest
  // point, a bound from the two sampled directions on either side of it.
  double reach(double vx, double vy) const;

  std::array<double, kDirections> support_{};  // the furthest ink along each direction k * 2 pi / 16
  bool empty_ = true;
};

}  // namespace engine
