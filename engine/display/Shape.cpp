/*
 * Paints the shape's vector drawing, passing on the hit-test flag.
 */
#include "engine/display/Shape.h"

#include "engine/display/RenderContext.h"

namespace engine {

void Shape::drawContent(RenderContext& ctx) const { graphics_.draw(ctx.cr, ctx.opaque); }

}  // namespace engine
