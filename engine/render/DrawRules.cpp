/*
 * Decides how an object is composited and how large a device area it needs. The mask test relies
 * on the layer test, since a mask can be a bare clip only when nothing else forces a layer. The
 * boxes come from walking the display tree with matrices multiplied on the way down, and are
 * rounded outwards only at the end.
 */
#include "engine/render/DrawRules.h"

#include <cairo.h>

#include <cmath>

#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Shape.h"
#include "engine/display/Sprite.h"
#include "engine/raster/Filters.h"

namespace engine {

bool needsLayerBesidesMask(const DisplayObject& o) {
  BlendMode b = o.blendMode();
  // Plain alpha and the Layer blend are left out because the renderer handles them with a group
  // sized to the drawing.
  return !o.appliedFilters().empty() || o.cacheAsBitmap() || !o.colorTransform().isAlphaOnly() ||
         (b != BlendMode::Normal && b != BlendMode::Layer);
}

std::optional<Rectangle> rectangularMask(const DisplayObject& obj, const Matrix& toDevice) {
  const auto& m = obj.mask();
  if (!m || needsLayerBesidesMask(obj) || !m->visible()) return std::nullopt;
  const Graphics* g = nullptr;
  // A sprite with children may paint more than its own graphics, so only a childless one
  // qualifies.
  if (auto* sprite = dynamic_cast<const Sprite*>(m.get()); sprite && sprite->numChildren() == 0)
    g = &sprite->graphics();
  else if (auto* shape = dynamic_cast<const Shape*>(m.get()))
    g = &shape->graphics();
  if (!g) return std::nullopt;
  auto r = g->soleRectangle();
  if (!r) return std::nullopt;
  // Goes from the mask's space up through its ancestors, back down into obj's space, then to the
  // device, so it also holds when toDevice is not the stage's matrix.
  Matrix maskToDevice = m->concatenatedMatrix().concat(obj.concatenatedMatrix().inverted()).concat(toDevice);
  auto nil = [](double v) { return std::abs(v) < 1e-9; };
  const bool square = (nil(maskToDevice.b) && nil(maskToDevice.c)) || (nil(maskToDevice.a) && nil(maskToDevice.d));
  if (!square) return std::nullopt;
  // Whole pixels (the nearest edges), so that the clip keeps cairo's fast paths.
  Rectangle d = maskToDevice.transformRect(*r);
  // Edges are rounded, not the width: 10.4 to 20.6 becomes 10 to 21, 11 wide.
  double l = std::round(d.x), t = std::round(d.y);
  return Rectangle{l, t, std::round(d.right()) - l, std::round(d.bottom()) - t};
}

double deviceScale(const Matrix& m) { return std::sqrt(std::abs(m.a * m.d - m.b * m.c)); }

Rectangle pixelBox(const Rectangle& r) {
  double l = std::floor(r.x), t = std::floor(r.y);
  return {l, t, std::ceil(r.right()) - l, std::ceil(r.bottom()) - t};
}

namespace {

// The device box that obj and its descendants can paint into, not yet in whole pixels.
Rectangle drawnExtent(const DisplayObject& obj, const Matrix& toDevice) {
  Rectangle r = obj.drawnBoundsThrough(toDevice);
  if (const auto* c = obj.asContainer()) {
    for (const auto& ch : c->children()) {
      if (!ch->visible() || ch->isMask()) continue;
      Matrix m = ch->matrix().concat(toDevice);
      // A child squashed flat is skipped here just as the renderer skips it.
      if (m.a * m.d - m.b * m.c == 0) continue;
      r = r.united(drawnExtent(*ch, m));
    }
  }
  // Padding comes after the children are united, because the filters apply to the whole group;
  // nested filters add up through the recursion.
  if (!r.isEmpty() && !obj.appliedFilters().empty()) {
    Padding pad = filterPadding(obj.appliedFilters(), deviceScale(toDevice));
    r = {r.x - pad.left, r.y - pad.top, r.width + pad.left + pad.right, r.height + pad.top + pad.bottom};
  }
  return r;
}

}  // namespace

Rectangle drawnBox(const DisplayObject& obj, const Matrix& toDevice) {
  Rectangle r = drawnExtent(obj, toDevice);
  // Tested before growing, or an object that draws nothing would get a 4 by 4 box.
  if (r.isEmpty()) return {};
  Rectangle box = pixelBox(r);
  return {box.x - 2, box.y - 2, box.width + 4, box.height + 4};
}

void setMatrix(cairo_t* cr, const Matrix& m) {
  // cairo names the terms by output then input axis, so b goes to yx and c to xy.
  const cairo_matrix_t cm{.xx = m.a, .yx = m.b, .xy = m.c, .yy = m.d, .x0 = m.tx, .y0 = m.ty};
  cairo_set_matrix(cr, &cm);
}

}  // namespace engine
