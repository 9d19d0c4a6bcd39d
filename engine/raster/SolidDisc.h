#pragma once
#include "engine/core/Geometry.h"

typedef struct _cairo_surface cairo_surface_t;

namespace engine {

// The largest disc about a raster's centre inside which every pixel is opaque, in the raster's
// pixels: what a round layer hides beneath it at any turn. Its radius is 0 where the centre
// itself is not opaque.
struct SolidDisc {
  Point centre;
  double radius = 0;

  // Of an ARGB32 raster; a raster of another format has none.
  static SolidDisc ofRaster(cairo_surface_t* raster);
};

}  // namespace engine
