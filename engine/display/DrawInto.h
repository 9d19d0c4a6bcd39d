#pragma once
#include "engine/core/ColorTransform.h"
#include "engine/core/Geometry.h"
#include "engine/raster/BlendMode.h"

typedef struct _cairo_surface cairo_surface_t;

namespace engine {

class DisplayObject;

// Draws obj with its descendants into an image surface through matrix (obj's own transform
// ignored), through a colour transform and with a blend mode: what BitmapData.draw paints. That
// takes the whole renderer (layers, filters, masks), which stands above the display tree and
// walks it, so the renderer defines this and the display tree only asks for it.
void drawInto(cairo_surface_t* target, const DisplayObject& obj, const Matrix& matrix, const ColorTransform& ct,
              BlendMode blend);

}  // namespace engine
