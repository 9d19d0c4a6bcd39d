#pragma once
#include "engine/core/Geometry.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace engine {

// Paints an ARGB32 image through sourceToDevice (source pixel space to cr's device space) with
// bilinear sampling and `alpha`, over what is there: what cairo's bilinear paint draws, at a
// few times its speed, for a layer turned every frame. It paints only into an ARGB32 image
// target with the OVER operator and a clip of whole rectangles, the current matrix the
// identity; otherwise it draws nothing and returns false, and the caller paints through cairo.
bool paintTurned(cairo_t* cr, cairo_surface_t* source, const Matrix& sourceToDevice, double alpha);

}  // namespace engine
