#include "engine/display/Picture.h"

#include <cairo.h>

#include <cmath>

#include "engine/Context.h"
#include "engine/render/PictureCache.h"
#include "engine/render/RenderContext.h"

namespace engine {

Picture::Picture(std::string file, std::string elementId, Point registration)
    : file_(std::move(file)), elementId_(std::move(elementId)), registration_(registration) {}

Rectangle Picture::contentBounds(bool) const {
  if (!haveBounds_) {
    Context* ctx = context();
    haveBounds_ = ctx != nullptr;  // known once the picture belongs to an engine
    if (ctx)
      if (auto info = ctx->pictures().info(file_, elementId_))
        bounds_ = {info->bounds.x - registration_.x, info->bounds.y - registration_.y, info->bounds.width,
                   info->bounds.height};
  }
  return bounds_;
}

void Picture::drawContent(RenderContext& ctx) const {
  Context* e = context();
  if (!e) return;
  cairo_matrix_t m;
  cairo_get_matrix(ctx.cr, &m);
  double scale = std::sqrt(std::abs(m.xx * m.yy - m.xy * m.yx));
  if (scale <= 0) return;
  Point origin;
  double rasterScale = 1;
  SurfacePtr s = e->pictures().raster(file_, elementId_, scale, &origin, &rasterScale);
  if (!s) return;
  cairo_save(ctx.cr);
  double ox = origin.x - registration_.x, oy = origin.y - registration_.y;
  if (m.xy == 0 && m.yx == 0 && std::abs(m.xx - rasterScale) < 1e-9 && std::abs(m.yy - rasterScale) < 1e-9) {
    // Shown at exactly its raster's size: a blit on whole device pixels, crisp and cheap.
    cairo_identity_matrix(ctx.cr);
    cairo_set_source_surface(ctx.cr, s.get(), std::round(m.x0 + ox * m.xx), std::round(m.y0 + oy * m.yy));
  } else {
    cairo_translate(ctx.cr, ox, oy);
    cairo_scale(ctx.cr, 1 / rasterScale, 1 / rasterScale);
    cairo_set_source_surface(ctx.cr, s.get(), 0, 0);
  }
  cairo_paint(ctx.cr);
  cairo_restore(ctx.cr);
}

}  // namespace engine
