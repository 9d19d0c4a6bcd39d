#pragma once
#include <optional>

#include "engine/core/Geometry.h"

typedef struct _cairo cairo_t;

namespace engine {

class DisplayObject;

// What the renderer's parts share: when an object needs a layer, when its mask is only a clip,
// and the device boxes it draws in.

// Whether o needs a layer of its own for something other than a mask: filters, cacheAsBitmap,
// a colour transform beyond alpha, or a blend mode other than normal and layer.
bool needsLayerBesidesMask(const DisplayObject& o);

// The device rectangle of obj's mask when that mask is one plain rectangle standing square to
// the device (a game's frame, say), on whole pixels: such a mask is a clip, with no layer to
// composite through. nullopt for any other mask, or when obj needs a layer anyway.
std::optional<Rectangle> rectangularMask(const DisplayObject& obj, const Matrix& toDevice);

// The largest side, in device pixels, a layer is made with.
constexpr int kMaxLayerSide = 8192;

// The scale of a device matrix (the square root of its area's scale).
double deviceScale(const Matrix& m);

// Whole-pixel box around a device-space rectangle.
Rectangle pixelBox(const Rectangle& r);

// The whole-pixel device box that obj and its descendants can paint into (their bounds, the
// pixels a picture's raster keeps around its ink, and the room filters take), with two pixels
// to spare for antialiasing and rounding.
Rectangle drawnBox(const DisplayObject& obj, const Matrix& toDevice);

// Sets cr's current transform to m.
void setMatrix(cairo_t* cr, const Matrix& m);

}  // namespace engine
