/*
 * Draws the stage into an off-screen Cairo image and compares the pixels with the top-left one, so
 * the answer rests on the rendered result and not on the display list. A stage without area, or a
 * surface that cannot be created, counts as not blank.
 */
#include "tools/monkey/BlankStage.h"

#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <memory>

#include "engine/core/Geometry.h"
#include "engine/display/Stage.h"
#include "engine/render/Renderer.h"

namespace monkey {

bool stageIsBlank(engine::Renderer& renderer, const engine::Stage& stage) {
  int w = static_cast<int>(std::ceil(stage.stageWidth())), h = static_cast<int>(std::ceil(stage.stageHeight()));
  if (w <= 0 || h <= 0) return false;
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h), &cairo_surface_destroy);
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return false;
  cairo_t* cr = cairo_create(surface.get());
  uint32_t c = stage.color();
  cairo_set_source_rgb(cr, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0);
  cairo_paint(cr);
  renderer.render(stage, cr, engine::Matrix{});
  cairo_destroy(cr);
  cairo_surface_flush(surface.get());
  const unsigned char* data = cairo_image_surface_get_data(surface.get());
  const int stride = cairo_image_surface_get_stride(surface.get());
  // The reference is a drawn pixel, not stage.color(), so a screen covered evenly in another
  // colour also counts as blank.
  const uint32_t first = *reinterpret_cast<const uint32_t*>(data);
  for (int y = 0; y < h; ++y) {
    // stride is in bytes, so the offset is applied before the cast to 32-bit pixels.
    const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
    for (int x = 0; x < w; ++x)
      if (row[x] != first) return false;
  }
  return true;
}

}  // namespace monkey
