#include "engine/display/Bitmap.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "engine/display/RenderContext.h"
#include "engine/raster/TurnedPaint.h"

namespace engine {

namespace {
// Below three quarters of its size a bitmap is drawn from its pixels halved often enough to
// come back above it: bilinear sampling alone would skip source pixels and shimmer.
constexpr double kLeastBilinearScale = 0.75;
constexpr int kMostHalvings = 8;

int halvingsFor(const cairo_matrix_t& m) {
  double scale = std::min(std::hypot(m.xx, m.yx), std::hypot(m.xy, m.yy));
  int halvings = 0;
  while (scale < kLeastBilinearScale && halvings < kMostHalvings) scale *= 2, ++halvings;
  return halvings;
}
}  // namespace

void Bitmap::drawContent(RenderContext& ctx) const {
  if (!data_ || !data_->surface()) return;
  cairo_matrix_t m;
  cairo_get_matrix(ctx.cr, &m);
  const bool moved = m.xy != 0 || m.yx != 0 || m.xx != 1 || m.yy != 1;
  if (smoothing_ && moved) {
    // A twinkling sparkle turns and grows every frame: our own bilinear paint, at a few times
    // the speed of cairo's.
    const int halvings = halvingsFor(m);
    if (cairo_surface_t* source = data_->reduced(halvings)) {
      const double f = std::ldexp(1.0, halvings);
      cairo_save(ctx.cr);
      cairo_identity_matrix(ctx.cr);
      const bool painted = paintTurned(ctx.cr, source, {m.xx * f, m.yx * f, m.xy * f, m.yy * f, m.x0, m.y0}, ctx.alpha);
      cairo_restore(ctx.cr);
      if (painted) return;
    }
  }
  cairo_set_source_surface(ctx.cr, data_->surface(), 0, 0);
  if (!smoothing_) cairo_pattern_set_filter(cairo_get_source(ctx.cr), CAIRO_FILTER_NEAREST);
  cairo_paint_with_alpha(ctx.cr, ctx.alpha);
}

}  // namespace engine
