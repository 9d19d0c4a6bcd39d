/*
 * Draws one object into a surface through a Renderer built for this call alone, so no kept layer
 * carries over to the next.
 */
#include "engine/display/DrawInto.h"

#include "engine/render/Renderer.h"

namespace engine {

void drawInto(cairo_surface_t* target, const DisplayObject& obj, const Matrix& matrix, const ColorTransform& ct,
              BlendMode blend) {
  Renderer renderer;
  renderer.drawObject(obj, target, matrix, ct, blend);
}

}  // namespace engine
