#include "engine/display/Bitmap.h"

#include <cairo.h>

#include "engine/render/RenderContext.h"

namespace engine {

void Bitmap::drawContent(RenderContext& ctx) const {
  if (!data_ || !data_->surface()) return;
  cairo_set_source_surface(ctx.cr, data_->surface(), 0, 0);
  if (!smoothing_) cairo_pattern_set_filter(cairo_get_source(ctx.cr), CAIRO_FILTER_NEAREST);
  cairo_paint_with_alpha(ctx.cr, ctx.alpha);
}

}  // namespace engine
