#pragma once
#include <cairo.h>

#include "engine/raster/Filters.h"

namespace engine {

// Each effect returns a new surface `pad` larger than `source`, with the source's pixels
// placed at (pad.left, pad.top); `scale` is device pixels per stage unit.

// Glow: the object's alpha, blurred and tinted, behind the object (or inside it).
SurfacePtr applyGlow(const GlowFilter& filter, cairo_surface_t* source, double scale, const Padding& pad);
// Drop shadow: a glow moved along the filter's angle.
SurfacePtr applyDropShadow(const DropShadowFilter& filter, cairo_surface_t* source, double scale, const Padding& pad);
// Blur of all four (premultiplied) channels.
SurfacePtr applyBlur(const BlurFilter& filter, cairo_surface_t* source, double scale, const Padding& pad);
// Colour matrix on unpremultiplied pixels, all pixels included (an alpha offset shows the whole image).
SurfacePtr applyColorMatrix(const ColorMatrixFilter& filter, cairo_surface_t* source, const Padding& pad);

// The shadow's whole-pixel offset at `scale`: rounded so the shadow stays crisp and the
// padding is exact.
void dropShadowOffset(const DropShadowFilter& filter, double scale, int* dx, int* dy);

}  // namespace engine
