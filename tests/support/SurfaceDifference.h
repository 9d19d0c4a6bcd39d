#pragma once
// Comparing two drawings pixel by pixel, for the renderer's tests.
#include <cairo.h>

#include <algorithm>
#include <cstdlib>

namespace testsurfaces {

// The largest difference of one channel between two image surfaces of the same size.
inline int maxDifference(cairo_surface_t* a, cairo_surface_t* b) {
  cairo_surface_flush(a);
  cairo_surface_flush(b);
  const int w = cairo_image_surface_get_width(a), h = cairo_image_surface_get_height(a);
  const int stride = cairo_image_surface_get_stride(a);
  const unsigned char *pa = cairo_image_surface_get_data(a), *pb = cairo_image_surface_get_data(b);
  int most = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w * 4; ++x) most = std::max(most, std::abs(pa[y * stride + x] - pb[y * stride + x]));
  return most;
}

}  // namespace testsurfaces
