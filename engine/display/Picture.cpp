#include "engine/display/Picture.h"

#include <cairo.h>

#include <cmath>
#include <optional>

#include "engine/Context.h"
#include "engine/display/RenderContext.h"
#include "engine/raster/BlitOver.h"
#include "engine/raster/InkHull.h"
#include "engine/raster/PictureCache.h"

namespace engine {

Picture::Picture(std::string file, std::string elementId, Point registration)
    : file_(std::move(file)), elementId_(std::move(elementId)), registration_(registration) {}

Rectangle Picture::contentBounds(bool) const {
  if (!haveBounds_) {
    Context* ctx = context();
    haveBounds_ = ctx != nullptr;  // known once the picture belongs to an engine
    if (ctx)
      if (auto info = ctx->pictures().info(file_, elementId_)) {
        bounds_ = {info->bounds.x - registration_.x, info->bounds.y - registration_.y, info->bounds.width,
                   info->bounds.height};
        filtered_ = info->hasFilters;
      }
  }
  return bounds_;
}

Rectangle Picture::drawnBounds() const {
  Rectangle own = contentBounds(true);
  if (own.isEmpty() || !filtered_) return own;
  return {own.x - own.width * 0.1, own.y - own.height * 0.1, own.width * 1.2, own.height * 1.2};
}

Rectangle Picture::drawnBoundsThrough(const Matrix& toDevice) const {
  Rectangle box = DisplayObject::drawnBoundsThrough(toDevice);
  const bool square = (toDevice.b == 0 && toDevice.c == 0) || (toDevice.a == 0 && toDevice.d == 0);
  if (square || box.isEmpty()) return box;
  if (!hull_)
    if (Context* e = context()) hull_ = e->pictures().inkHull(file_, elementId_);
  if (!hull_) return box;
  return box.intersection(
      hull_->boundsThrough(Matrix::translation(-registration_.x, -registration_.y).concat(toDevice)));
}

namespace {
// How many quarter turns clockwise (1 to 3) the device matrix is, unmirrored; 0 for anything else.
int quarterTurn(const cairo_matrix_t& m) {
  auto zero = [](double v) { return std::abs(v) < 1e-9; };
  auto same = [](double a, double b) { return std::abs(a - b) < 1e-9; };
  if (zero(m.xx) && zero(m.yy) && m.yx > 0 && same(m.yx, -m.xy)) return 1;
  if (zero(m.xy) && zero(m.yx) && m.xx < 0 && same(m.xx, m.yy)) return 2;
  if (zero(m.xx) && zero(m.yy) && m.yx < 0 && same(m.yx, -m.xy)) return 3;
  return 0;
}

// The whole device pixel nearest v, counted from grid.
double onPixels(double v, double grid) { return grid + std::round(v - grid); }

// Paints box with one premultiplied pixel, exactly as a blit of a surface of nothing but that
// pixel would: a one-pixel source repeated, which the compositor takes as a solid colour.
void fillWithPixel(cairo_t* cr, uint32_t pixel, const Rectangle& box) {
  if (fillOver(cr, pixel, box)) return;
  SurfacePtr dot = makeSurface(1, 1);
  if (!dot) return;
  *reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(dot.get())) = pixel;
  cairo_surface_mark_dirty(dot.get());
  cairo_set_source_surface(cr, dot.get(), 0, 0);
  cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_REPEAT);
  cairo_rectangle(cr, box.x, box.y, box.width, box.height);
  cairo_fill(cr);
}

// A raster put on the nearest whole device pixels at (x, y), with the drawing's alpha; opaque is
// the box of the raster's pixels that hide what lies beneath (see RenderContext::cover), uniform
// the one pixel all of them are, if they are.
void blit(RenderContext& ctx, cairo_surface_t* raster, double x, double y, const Rectangle& opaque = {},
          std::optional<uint32_t> uniform = std::nullopt) {
  x = onPixels(x, ctx.pixelGrid.x), y = onPixels(y, ctx.pixelGrid.y);
  if (ctx.cover && ctx.alpha >= 1 && !opaque.isEmpty())
    *ctx.cover = {opaque.x + x, opaque.y + y, opaque.width, opaque.height};
  cairo_save(ctx.cr);
  cairo_identity_matrix(ctx.cr);
  if (uniform && ctx.alpha >= 1) {
    // One colour throughout (a sheet that only catches presses): a fill of its box, which
    // reads no source pixels, or nothing at all when that colour is clear.
    if (*uniform != 0)
      fillWithPixel(
          ctx.cr, *uniform,
          {x, y, double(cairo_image_surface_get_width(raster)), double(cairo_image_surface_get_height(raster))});
  } else if (!blitOver(ctx.cr, raster, int(x), int(y), ctx.alpha)) {
    cairo_set_source_surface(ctx.cr, raster, x, y);
    cairo_paint_with_alpha(ctx.cr, ctx.alpha);
  }
  cairo_restore(ctx.cr);
}

// Where pixel (0, 0) of a turned copy lands in device pixels, the copy drawn k times its size:
// at is the upright raster's origin from the registration point, size the whole turned raster,
// trim where the copy lies in it.
Point turnedCorner(const cairo_matrix_t& m, Point at, Point size, Point trim, int quarter, double k) {
  const double w = quarter == 2 ? size.x : size.y, h = quarter == 2 ? size.y : size.x;  // upright size
  double x = m.x0 + m.xx * at.x + m.xy * at.y, y = m.y0 + m.yx * at.x + m.yy * at.y;
  if (quarter == 1) x -= h * k;
  if (quarter == 2) x -= w * k, y -= h * k;
  if (quarter == 3) y -= w * k;
  return {x + trim.x * k, y + trim.y * k};
}

}  // namespace

// A raster more than one step of scale larger than it is drawn at is no step stand-in.
constexpr double kBeyondAStep = 1.25;

void Picture::drawContent(RenderContext& ctx) const {
  Context* e = context();
  if (!e) return;
  cairo_matrix_t m;
  cairo_get_matrix(ctx.cr, &m);
  double scale = std::sqrt(std::abs(m.xx * m.yy - m.xy * m.yx));
  if (scale <= 0) return;
  Point origin;
  double rasterScale = 1;
  if (int quarter = quarterTurn(m)) {
    // Turned by quarters at its raster's size (a game in the phone's turned container): the
    // raster turned once and kept, then a blit on whole device pixels like an upright one.
    Point trim, size;
    SurfacePtr t =
        e->pictures().turnedRaster(file_, elementId_, scale, quarter, &origin, &rasterScale, &trim, &size, ctx.frame);
    const Point at{origin.x - registration_.x, origin.y - registration_.y};
    if (t && std::abs(scale - rasterScale) < 1e-9) {
      const Point corner = turnedCorner(m, at, size, trim, quarter, 1);
      return blit(ctx, t.get(), corner.x, corner.y, e->pictures().lastOpaqueBox());
    }
    if (t && rasterScale > scale * kBeyondAStep) {
      // Drawn from a raster far larger (a flash growing from its full-size raster): the turned
      // copy shrunk, a plain scaling, instead of the upright pixels turned and shrunk at once.
      const double k = scale / rasterScale;
      const Point corner = turnedCorner(m, at, size, trim, quarter, k);
      cairo_save(ctx.cr);
      cairo_identity_matrix(ctx.cr);
      cairo_translate(ctx.cr, corner.x, corner.y);
      cairo_scale(ctx.cr, k, k);
      cairo_set_source_surface(ctx.cr, t.get(), 0, 0);
      cairo_paint_with_alpha(ctx.cr, ctx.alpha);
      cairo_restore(ctx.cr);
      if (ctx.provisional && ctx.frame != 0) *ctx.provisional = true;
      return;
    }
  }
  if (m.xy != 0 || m.yx != 0) {
    // Standing turned: once its turn has settled, drawn from a raster made turned, as a blit.
    Point offset;
    const Matrix linear{m.xx, m.yx, m.xy, m.yy, 0, 0};
    if (SurfacePtr t = e->pictures().tiltedRaster(file_, elementId_, linear, &offset, ctx.frame)) {
      const double x = m.x0 + offset.x - (m.xx * registration_.x + m.xy * registration_.y);
      const double y = m.y0 + offset.y - (m.yx * registration_.x + m.yy * registration_.y);
      return blit(ctx, t.get(), x, y);
    }
    // Meanwhile resampled, and drawn again next frame.
    if (ctx.provisional && ctx.frame != 0) *ctx.provisional = true;
  }
  SurfacePtr s = e->pictures().raster(file_, elementId_, scale, &origin, &rasterScale, ctx.frame);
  if (!s) return;
  if (ctx.provisional && std::abs(scale - rasterScale) > 1e-9 * scale) *ctx.provisional = true;
  const double ox = origin.x - registration_.x, oy = origin.y - registration_.y;
  if (m.xy == 0 && m.yx == 0 && std::abs(m.xx - rasterScale) < 1e-9 && std::abs(m.yy - rasterScale) < 1e-9) {
    // Shown at exactly its raster's size: a blit on whole device pixels, crisp and cheap.
    return blit(ctx, s.get(), m.x0 + ox * m.xx, m.y0 + oy * m.yy, e->pictures().lastOpaqueBox(),
                e->pictures().lastUniformPixel());
  }
  // Resampled from a raster of another scale.
  cairo_save(ctx.cr);
  cairo_translate(ctx.cr, ox, oy);
  cairo_scale(ctx.cr, 1 / rasterScale, 1 / rasterScale);
  cairo_set_source_surface(ctx.cr, s.get(), 0, 0);
  cairo_paint_with_alpha(ctx.cr, ctx.alpha);
  cairo_restore(ctx.cr);
}

}  // namespace engine
