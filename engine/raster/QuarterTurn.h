#pragma once
#include "engine/core/Geometry.h"

typedef struct _cairo_surface cairo_surface_t;

namespace engine {

// Copies the box `from` of an image surface (ARGB32 or RGB24) turned by `quarter` quarters
// clockwise into `to`, with the turned box's corner at (atX, atY): every pixel lands on a whole
// pixel, so it is a pure shuffle of pixels, made a block at a time so that the rows written and
// the columns read both stay in the cache. The bytes are cairo's own for the same turn: a pixel
// keeps its top byte, and one of an RGB24 source becomes opaque in an ARGB32 target. The boxes
// must lie inside their surfaces.
void copyTurned(cairo_surface_t* from, const Rectangle& box, int quarter, cairo_surface_t* to, int atX, int atY);

}  // namespace engine
