/*
 * Leaves dragging to the stage the sprite stands on, so off the stage both drag calls do nothing,
 * and paints its drawing.
 */
#include "engine/display/Sprite.h"

#include "engine/display/RenderContext.h"
#include "engine/display/Stage.h"

namespace engine {

void Sprite::startDrag(bool lockCenter, std::optional<Rectangle> bounds) {
  if (Stage* s = stage()) s->beginDrag(this, lockCenter, bounds);
}

void Sprite::stopDrag() {
  if (Stage* s = stage()) s->endDrag(this);
}

void Sprite::drawContent(RenderContext& ctx) const { graphics_.draw(ctx.cr, ctx.opaque); }

}  // namespace engine
