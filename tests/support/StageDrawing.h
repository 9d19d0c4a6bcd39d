#pragma once
// The stage drawn once, in one pass, onto a surface of its own.
#include <cairo.h>

#include "engine/Engine.h"
#include "engine/display/Stage.h"
#include "engine/raster/PixelOps.h"
#include "engine/render/Renderer.h"

namespace teststage {

inline engine::SurfacePtr drawStage(engine::Engine& e, int width = 480, int height = 800,
                                    const engine::Matrix& toDevice = {}) {
  engine::SurfacePtr s = engine::makeSurface(width, height);
  cairo_t* cr = cairo_create(s.get());
  e.renderer().render(e.stage(), cr, toDevice);
  cairo_destroy(cr);
  cairo_surface_flush(s.get());
  return s;
}

}  // namespace teststage
