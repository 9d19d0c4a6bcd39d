#include "engine/raster/InkHull.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace engine {

namespace {
constexpr double kStep = 2 * M_PI / InkHull::kDirections;

const std::array<Point, InkHull::kDirections>& directions() {
  static const auto table = [] {
    std::array<Point, InkHull::kDirections> t;
    for (int k = 0; k < InkHull::kDirections; ++k) t[k] = {std::cos(k * kStep), std::sin(k * kStep)};
    return t;
  }();
  return table;
}
}  // namespace

Point InkHull::direction(int k) { return directions()[k]; }

InkHull InkHull::ofRaster(cairo_surface_t* raster, Point origin, double scale) {
  InkHull hull;
  if (!raster || cairo_image_surface_get_format(raster) != CAIRO_FORMAT_ARGB32 || !(scale > 0)) return hull;
  cairo_surface_flush(raster);
  const unsigned char* data = cairo_image_surface_get_data(raster);
  const int w = cairo_image_surface_get_width(raster), h = cairo_image_surface_get_height(raster);
  const int stride = cairo_image_surface_get_stride(raster);
  std::array<double, kDirections> cosines, sines;
  for (int k = 0; k < kDirections; ++k) {
    cosines[k] = direction(k).x, sines[k] = direction(k).y;
    hull.support_[k] = -std::numeric_limits<double>::infinity();
  }
  // The furthest point in any direction is a corner of a row's first or last inked pixel, the
  // outline a pixel further out: each row's span grown by a pixel every way.
  for (int y = 0; y < h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    int first = 0, last = w - 1;
    while (first < w && (row[first] >> 24) == 0) first++;
    if (first == w) continue;
    while ((row[last] >> 24) == 0) last--;
    hull.empty_ = false;
    const double xs[2] = {first - 1.0, last + 2.0}, ys[2] = {y - 1.0, y + 2.0};
    for (int k = 0; k < kDirections; ++k)
      for (double px : xs)
        for (double py : ys) hull.support_[k] = std::max(hull.support_[k], cosines[k] * px + sines[k] * py);
  }
  if (hull.empty_) return hull;
  // From raster pixels to units: p = origin + pixel / scale.
  for (int k = 0; k < kDirections; ++k)
    hull.support_[k] = hull.support_[k] / scale + cosines[k] * origin.x + sines[k] * origin.y;
  return hull;
}

double InkHull::reach(double vx, double vy) const {
  const double length = std::hypot(vx, vy);
  if (length == 0) return 0;
  double angle = std::atan2(vy, vx);
  if (angle < 0) angle += 2 * M_PI;
  const int k = std::min(int(angle / kStep), kDirections - 1);
  const double from = angle - k * kStep, to = (k + 1) * kStep - angle;
  // v = alpha * u(k) + beta * u(k + 1), both weights at least 0: the support is at most as far.
  const double alpha = length * std::sin(to) / std::sin(kStep), beta = length * std::sin(from) / std::sin(kStep);
  return alpha * support_[k] + beta * support_[(k + 1) % kDirections];
}

Rectangle InkHull::boundsThrough(const Matrix& m) const {
  if (empty_) return {};
  const double left = m.tx - reach(-m.a, -m.c), right = m.tx + reach(m.a, m.c);
  const double top = m.ty - reach(-m.b, -m.d), bottom = m.ty + reach(m.b, m.d);
  return {left, top, std::max(0.0, right - left), std::max(0.0, bottom - top)};
}

}  // namespace engine
