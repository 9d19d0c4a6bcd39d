#include "engine/render/Renderer.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/display/DisplayObject.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Shape.h"
#include "engine/display/Sprite.h"
#include "engine/render/DamageTracker.h"
#include "engine/render/Filters.h"
#include "engine/render/RenderContext.h"

namespace engine {

namespace {

constexpr int kMaxLayerSide = 8192;

void setMatrix(cairo_t* cr, const Matrix& m) {
  cairo_matrix_t cm{m.a, m.b, m.c, m.d, m.tx, m.ty};
  cairo_set_matrix(cr, &cm);
}

const DisplayObjectContainer* asContainer(const DisplayObject& o) {
  return dynamic_cast<const DisplayObjectContainer*>(&o);
}

bool needsLayerBesidesMask(const DisplayObject& o) {
  BlendMode b = o.blendMode();
  return !o.appliedFilters().empty() || o.cacheAsBitmap() || !o.colorTransform().isAlphaOnly() ||
         (b != BlendMode::Normal && b != BlendMode::Layer);
}

bool needsLayer(const DisplayObject& o) { return o.mask() || needsLayerBesidesMask(o); }

// The device rectangle of a mask that is one plain rectangle standing square to the device
// (a game's frame, say): such a mask is a clip, with no layer to composite through.
std::optional<Rectangle> rectangularMask(const DisplayObject& obj, const Matrix& toDevice) {
  const auto& m = obj.mask();
  if (!m || needsLayerBesidesMask(obj) || !m->visible()) return std::nullopt;
  const Graphics* g = nullptr;
  if (auto* sprite = dynamic_cast<const Sprite*>(m.get()); sprite && sprite->numChildren() == 0)
    g = &sprite->graphics();
  else if (auto* shape = dynamic_cast<const Shape*>(m.get()))
    g = &shape->graphics();
  if (!g) return std::nullopt;
  auto r = g->soleRectangle();
  if (!r) return std::nullopt;
  Matrix maskToDevice = m->concatenatedMatrix().concat(obj.concatenatedMatrix().inverted()).concat(toDevice);
  auto nil = [](double v) { return std::abs(v) < 1e-9; };
  const bool square = (nil(maskToDevice.b) && nil(maskToDevice.c)) || (nil(maskToDevice.a) && nil(maskToDevice.d));
  if (!square) return std::nullopt;
  // Whole pixels (the nearest edges), so that the clip keeps cairo's fast paths.
  Rectangle d = maskToDevice.transformRect(*r);
  double l = std::round(d.x), t = std::round(d.y);
  return Rectangle{l, t, std::round(d.right()) - l, std::round(d.bottom()) - t};
}

double deviceScale(const Matrix& m) { return std::sqrt(std::abs(m.a * m.d - m.b * m.c)); }

// Whole-pixel box around a device-space rectangle.
Rectangle pixelBox(const Rectangle& r) {
  double l = std::floor(r.x), t = std::floor(r.y);
  return {l, t, std::ceil(r.right()) - l, std::ceil(r.bottom()) - t};
}

// Whether the bounds, in the device space of a hit test, miss its one pixel.
bool missesPixel(const Rectangle& device) {
  return !(device.x <= 1 && device.right() >= 0 && device.y <= 1 && device.bottom() >= 0);
}

// Draws obj in hit-test mode into cr (toDevice maps obj's coordinates so that the tested point
// is device pixel 0,0). Returns early once that pixel is covered.
bool hitDraw(const DisplayObject& obj, cairo_t* cr, const Matrix& toDevice, bool includeChildren, bool isRoot) {
  if (!obj.visible()) return false;
  if (obj.isMask() && !isRoot) return false;
  if (toDevice.a * toDevice.d - toDevice.b * toDevice.c == 0) return false;
  if (const auto& m = obj.mask(); m && !isRoot) {
    if (!Renderer::hitTestPixel(*m, m->concatenatedMatrix(),
                                obj.concatenatedMatrix().transformPoint(toDevice.inverted().transformPoint({0.5, 0.5}))))
      return false;
  }
  // Skip whole subtrees whose bounds miss the point.
  if (missesPixel(toDevice.transformRect(includeChildren ? obj.getBounds(&obj) : obj.contentBounds(true))))
    return false;
  cairo_save(cr);
  setMatrix(cr, toDevice);
  RenderContext ctx;
  ctx.cr = cr;
  ctx.opaque = true;
  obj.drawContent(ctx);
  cairo_restore(cr);
  cairo_surface_t* s = cairo_get_target(cr);
  cairo_surface_flush(s);
  if (cairo_image_surface_get_data(s)[0] != 0) return true;
  if (includeChildren) {
    if (const auto* c = asContainer(obj)) {
      for (const auto& ch : c->children())
        if (hitDraw(*ch, cr, ch->matrix().concat(toDevice), true, false)) return true;
    }
  }
  return false;
}

bool hitTest(const DisplayObject& obj, const Matrix& objToStage, Point p, bool children) {
  // The tested point becomes the centre of device pixel (0, 0).
  Matrix toDevice = objToStage.concat(Matrix::translation(0.5 - p.x, 0.5 - p.y));
  // Most tests miss: the same bounds check hitDraw starts with, before any surface is made.
  if (missesPixel(toDevice.transformRect(children ? obj.getBounds(&obj) : obj.contentBounds(true)))) return false;
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
  cairo_t* cr = cairo_create(s);
  bool hit = hitDraw(obj, cr, toDevice, children, true);
  cairo_destroy(cr);
  cairo_surface_destroy(s);
  return hit;
}

}  // namespace

bool Renderer::hitTestPixel(const DisplayObject& obj, const Matrix& objToStage, Point p) {
  return hitTest(obj, objToStage, p, true);
}

bool Renderer::hitTestContent(const DisplayObject& obj, const Matrix& objToStage, Point p) {
  return hitTest(obj, objToStage, p, false);
}

void Renderer::render(const DisplayObject& root, cairo_t* cr, const Matrix& toDevice) {
  frame_++;
  for (auto it = cache_.begin(); it != cache_.end();) {
    if (it->second.owner.expired())
      it = cache_.erase(it);
    else
      ++it;
  }
  renderNode(root, cr, toDevice, true);
}

void Renderer::render(const DisplayObject& root, cairo_t* cr, const Matrix& toDevice, const DamageTracker& boxes,
                      const Rectangle& area) {
  cull_ = &boxes;
  cullArea_ = area;
  render(root, cr, toDevice);
  cull_ = nullptr;
}

void Renderer::drawTree(const DisplayObject& obj, cairo_t* cr, const Matrix& toDevice) {
  cairo_save(cr);
  setMatrix(cr, toDevice);
  RenderContext ctx;
  ctx.cr = cr;
  obj.drawContent(ctx);
  cairo_restore(cr);
  if (const auto* c = asContainer(obj)) {
    // Drawing runs no user code, so the children cannot change under us.
    for (const auto& ch : c->children()) {
      if (cull_ && !cull_->mayDrawIn(*ch, cullArea_)) continue;  // before its matrix is worked out
      renderNode(*ch, cr, ch->matrix().concat(toDevice), false);
    }
  }
}

void Renderer::renderNode(const DisplayObject& obj, cairo_t* cr, const Matrix& toDevice, bool isRoot) {
  if (!obj.visible() || (obj.isMask() && !isRoot)) return;
  // Squashed flat (a scale of 0): nothing to draw, and cairo cannot take such a matrix.
  if (toDevice.a * toDevice.d - toDevice.b * toDevice.c == 0) return;
  if (cull_ && !cull_->mayDrawIn(obj, cullArea_)) return;
  if (auto clip = rectangularMask(obj, toDevice)) {
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_rectangle(cr, clip->x, clip->y, clip->width, clip->height);
    cairo_clip(cr);
    renderUnmasked(obj, cr, toDevice);
    cairo_restore(cr);
    return;
  }
  if (needsLayer(obj)) return renderLayer(obj, cr, toDevice);
  renderUnmasked(obj, cr, toDevice);
}

void Renderer::renderUnmasked(const DisplayObject& obj, cairo_t* cr, const Matrix& toDevice) {
  if (needsLayerBesidesMask(obj)) return renderLayer(obj, cr, toDevice, false);
  double alpha = obj.alpha() * obj.colorTransform().alphaMultiplier;
  if (alpha <= 0) return;
  if (alpha < 1 || obj.blendMode() == BlendMode::Layer) {
    cairo_push_group(cr);
    drawTree(obj, cr, toDevice);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, std::min(alpha, 1.0));
    return;
  }
  drawTree(obj, cr, toDevice);
}

SurfacePtr Renderer::buildLayer(const DisplayObject& obj, const Matrix& toDevice, Point* origin) {
  Rectangle box = pixelBox(toDevice.transformRect(obj.getBounds(&obj)));
  if (box.width <= 0 || box.height <= 0 || box.width > kMaxLayerSide || box.height > kMaxLayerSide) return nullptr;
  SurfacePtr surface = makeSurface(static_cast<int>(box.width), static_cast<int>(box.height));
  if (!surface) return nullptr;
  cairo_t* lc = cairo_create(surface.get());
  const DamageTracker* cull = std::exchange(cull_, nullptr);
  drawTree(obj, lc, toDevice.concat(Matrix::translation(-box.x, -box.y)));
  cull_ = cull;
  cairo_destroy(lc);
  ColorTransform ct = obj.colorTransform();
  ct.alphaMultiplier = 1;  // applied with the object's alpha when the layer is painted
  if (!ct.isIdentity()) applyColorTransform(surface.get(), ct);
  if (!obj.appliedFilters().empty()) {
    Padding pad;
    SurfacePtr filtered = applyFilters(obj.appliedFilters(), surface.get(), deviceScale(toDevice), &pad);
    if (filtered) {
      surface = filtered;
      box.x -= pad.left;
      box.y -= pad.top;
    }
  }
  *origin = {box.x - toDevice.tx, box.y - toDevice.ty};
  return surface;
}

void Renderer::renderLayer(const DisplayObject& obj, cairo_t* cr, const Matrix& toDevice, bool withMask) {
  double alpha = obj.alpha() * obj.colorTransform().alphaMultiplier;
  if (alpha <= 0) return;
  const auto& mask = withMask ? obj.mask() : nullptr;
  bool keep = (obj.cacheAsBitmap() || !obj.appliedFilters().empty()) && !mask;
  SurfacePtr surface;
  Point origin;
  if (keep) {
    auto it = cache_.find(&obj);
    if (it != cache_.end()) {
      CachedLayer& c = it->second;
      if (c.owner.lock().get() == &obj && c.version == obj.contentVersion() && c.a == toDevice.a &&
          c.b == toDevice.b && c.c == toDevice.c && c.d == toDevice.d) {
        surface = c.surface;
        origin = c.origin;
      }
    }
  }
  if (!surface) {
    surface = buildLayer(obj, toDevice, &origin);
    if (!surface) return;
    if (keep) {
      auto weak = std::weak_ptr<const DisplayObject>(
          std::static_pointer_cast<const DisplayObject>(obj.weak_from_this().lock()));
      cache_[&obj] = {weak, obj.contentVersion(), toDevice.a, toDevice.b, toDevice.c, toDevice.d, surface, origin};
    }
  }
  double px = toDevice.tx + origin.x, py = toDevice.ty + origin.y;
  if (keep) px = std::round(px), py = std::round(py);

  cairo_save(cr);
  cairo_identity_matrix(cr);
  cairo_set_operator(cr, toCairoOperator(obj.blendMode()));
  if (const auto& m = mask) {
    // The mask is drawn in the same device space: its transform relative to obj, then obj's.
    Matrix maskToDevice = m->concatenatedMatrix().concat(obj.concatenatedMatrix().inverted()).concat(toDevice);
    int w = cairo_image_surface_get_width(surface.get()), h = cairo_image_surface_get_height(surface.get());
    SurfacePtr maskSurface = makeSurface(w, h);
    cairo_t* mc = cairo_create(maskSurface.get());
    const DamageTracker* cull = std::exchange(cull_, nullptr);
    drawTree(*m, mc, maskToDevice.concat(Matrix::translation(-px, -py)));
    cull_ = cull;
    cairo_destroy(mc);
    if (alpha >= 1) {
      // Opaque: the masked layer goes straight onto the target, without a group as large as it.
      cairo_set_source_surface(cr, surface.get(), px, py);
      cairo_mask_surface(cr, maskSurface.get(), px, py);
    } else {
      cairo_push_group(cr);
      cairo_set_source_surface(cr, surface.get(), px, py);
      cairo_mask_surface(cr, maskSurface.get(), px, py);
      cairo_pop_group_to_source(cr);
      cairo_paint_with_alpha(cr, alpha);
    }
  } else {
    cairo_set_source_surface(cr, surface.get(), px, py);
    if (keep) cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_FAST);
    cairo_paint_with_alpha(cr, std::min(alpha, 1.0));
  }
  cairo_restore(cr);
}

void Renderer::drawObject(const DisplayObject& obj, cairo_t* cr, const Matrix& matrix, const ColorTransform& ct,
                          BlendMode blend) {
  if (matrix.a * matrix.d - matrix.b * matrix.c == 0) return;
  cairo_surface_t* target = cairo_get_target(cr);
  int w = cairo_image_surface_get_width(target), h = cairo_image_surface_get_height(target);
  SurfacePtr temp = makeSurface(w, h);
  if (!temp) return;
  cairo_t* tc = cairo_create(temp.get());
  drawTree(obj, tc, matrix);
  cairo_destroy(tc);
  if (!ct.isIdentity()) applyColorTransform(temp.get(), ct);
  cairo_save(cr);
  cairo_identity_matrix(cr);
  cairo_set_operator(cr, toCairoOperator(blend));
  cairo_set_source_surface(cr, temp.get(), 0, 0);
  cairo_paint(cr);
  cairo_restore(cr);
}

}  // namespace engine
