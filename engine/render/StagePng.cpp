#include "engine/render/StagePng.h"

#include <cairo.h>

#include <cmath>

#include "engine/core/Geometry.h"
#include "engine/display/Stage.h"
#include "engine/raster/PixelOps.h"
#include "engine/render/Renderer.h"

namespace engine {

bool writeStagePng(Renderer& renderer, const Stage& stage, const std::filesystem::path& file, std::string* error) {
  SurfacePtr surface =
      makeSurface(static_cast<int>(std::ceil(stage.stageWidth())), static_cast<int>(std::ceil(stage.stageHeight())));
  if (!surface) {
    if (error) *error = "the stage has no size to take a screenshot of";
    return false;
  }
  cairo_t* cr = cairo_create(surface.get());
  uint32_t c = stage.color();
  // Drawn twice: the first drawing settles every picture's raster at the size it is shown, so
  // the screenshot does not depend on what was drawn before it (a window, or nothing headless).
  for (int pass = 0; pass < 2; ++pass) {
    cairo_set_source_rgb(cr, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0);
    cairo_paint(cr);
    renderer.render(stage, cr, Matrix{});
  }
  cairo_destroy(cr);
  cairo_surface_flush(surface.get());
  cairo_status_t status = cairo_surface_write_to_png(surface.get(), file.c_str());
  if (status != CAIRO_STATUS_SUCCESS) {
    if (error)
      *error = "cannot write the screenshot to \"" + file.string() + "\" (" + cairo_status_to_string(status) +
               "); check that its folder exists and can be written";
    return false;
  }
  return true;
}

}  // namespace engine
