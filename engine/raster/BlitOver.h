#pragma once
#include <cstdint>

#include "engine/core/Geometry.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace engine {

// The two paints most of a frame is made of, done with AVX2 rows where the processor has them:
// the bytes cairo's OVER paint gives, at about twice its speed. Each paints only onto an ARGB32
// image target under the identity matrix with the OVER operator, clipped to whole rectangles;
// otherwise, or on a processor without AVX2, it paints nothing and returns false, and the
// caller paints through cairo.

// An ARGB32 or RGB24 image with its pixel (0, 0) on device pixel (x, y), faded by alpha.
bool blitOver(cairo_t* cr, cairo_surface_t* source, int x, int y, double alpha = 1);
// One premultiplied ARGB32 pixel over every device pixel of box, whose edges are whole pixels.
bool fillOver(cairo_t* cr, uint32_t pixel, const Rectangle& box);

}  // namespace engine
