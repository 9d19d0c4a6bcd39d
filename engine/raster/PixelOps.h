#pragma once
#include <cairo.h>

#include <cstdint>
#include <memory>

#include "engine/core/ColorTransform.h"
#include "engine/core/Geometry.h"

namespace engine {

// An owned cairo surface; the last holder destroys it.
using SurfacePtr = std::shared_ptr<cairo_surface_t>;

// Takes ownership of a surface reference the caller created (null stays null).
SurfacePtr adoptSurface(cairo_surface_t* surface);
// A new ARGB32 image surface of w x h pixels, cleared to transparent; null if the size is invalid.
SurfacePtr makeSurface(int w, int h);
// A pixel-exact copy of an ARGB32 image surface.
SurfacePtr copySurface(cairo_surface_t* source);
// An ARGB32 image surface at half the size (odd sides rounded up), each pixel the average of
// the two by two it covers (what lies beyond an odd side counts as clear).
SurfacePtr halveSurface(cairo_surface_t* source);

// Applies a colour transform to every pixel (unpremultiplied values, clamped to 0..255).
// Fully transparent pixels are left alone unless includeTransparent: an object's empty
// area stays empty under an alpha offset, as nothing was drawn there.
void applyColorTransform(cairo_surface_t* surface, const ColorTransform& transform, bool includeTransparent = false);
// The same within a rectangle of whole pixels (clipped to the surface) only.
void applyColorTransform(cairo_surface_t* surface, const ColorTransform& transform, const Rectangle& area,
                         bool includeTransparent = false);
// Whether every pixel of a rectangle of whole pixels (clipped to the surface) is fully transparent.
bool isClear(cairo_surface_t* surface, const Rectangle& area);
// Composites source, its top left at (x, y), onto target with the difference operator: the
// pixels cairo's DIFFERENCE gives, at a fraction of the cost of pixman's generic blend path.
void blendDifference(cairo_surface_t* target, cairo_surface_t* source, int x, int y);
// The bounds, in pixels, of the pixels whose unpremultiplied ARGB & mask equals color
// (differs from it when !findColor); (0, 0, 0, 0) when there are none.
Rectangle colorBoundsRect(cairo_surface_t* surface, uint32_t mask, uint32_t color, bool findColor = true);
// The unpremultiplied ARGB value of one pixel; 0 outside the surface.
uint32_t getPixel32(cairo_surface_t* surface, int x, int y);
// Sets one pixel from an unpremultiplied ARGB value; ignored outside the surface.
void setPixel32(cairo_surface_t* surface, int x, int y, uint32_t argb);
// Replaces the pixels of a rectangle (rounded to whole pixels, clipped) with one ARGB value.
void fillRect(cairo_surface_t* surface, const Rectangle& rect, uint32_t argb);

// Premultiplies an unpremultiplied ARGB value as cairo stores it.
uint32_t premultiply(uint32_t argb);
// The unpremultiplied ARGB value of a stored (premultiplied) pixel.
uint32_t unpremultiply(uint32_t pixel);

}  // namespace engine
