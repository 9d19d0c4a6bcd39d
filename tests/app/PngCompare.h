#pragma once
// Pixel-for-pixel comparison of two PNG files, for screenshots that must be the same.
#include <cairo.h>

#include <cstring>
#include <string>

namespace app {

// Whether both files load and hold the same pixels.
inline bool samePixels(const std::string& a, const std::string& b) {
  cairo_surface_t* sa = cairo_image_surface_create_from_png(a.c_str());
  cairo_surface_t* sb = cairo_image_surface_create_from_png(b.c_str());
  bool same = cairo_surface_status(sa) == CAIRO_STATUS_SUCCESS && cairo_surface_status(sb) == CAIRO_STATUS_SUCCESS &&
              cairo_image_surface_get_width(sa) == cairo_image_surface_get_width(sb) &&
              cairo_image_surface_get_height(sa) == cairo_image_surface_get_height(sb) &&
              cairo_image_surface_get_stride(sa) == cairo_image_surface_get_stride(sb);
  if (same)
    same =
        std::memcmp(cairo_image_surface_get_data(sa), cairo_image_surface_get_data(sb),
                    static_cast<size_t>(cairo_image_surface_get_stride(sa)) * cairo_image_surface_get_height(sa)) == 0;
  cairo_surface_destroy(sa);
  cairo_surface_destroy(sb);
  return same;
}

}  // namespace app
