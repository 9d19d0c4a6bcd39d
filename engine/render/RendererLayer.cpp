// The renderer's drawing of an object through a layer of its own: the layer is found kept or
// made, then painted turned, through its mask, or blitted.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/display/DisplayObject.h"
#include "engine/raster/BlitOver.h"
#include "engine/raster/Filters.h"
#include "engine/raster/InkHull.h"
#include "engine/raster/SolidDisc.h"
#include "engine/raster/TurnedPaint.h"
#include "engine/render/DamageTracker.h"
#include "engine/render/DrawRules.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

// The scale of a device matrix that turns (and scales evenly, unmirrored) by other than whole
// quarters; nullopt for an upright, quarter-turned, skewed or mirrored one.
std::optional<double> turnedScale(const Matrix& m) {
  auto nil = [](double v) { return std::abs(v) < 1e-9; };
  if (!nil(m.a - m.d) || !nil(m.b + m.c) || m.a * m.d - m.b * m.c <= 0) return std::nullopt;
  if (nil(m.a) || nil(m.b)) return std::nullopt;
  return std::sqrt(m.a * m.a + m.b * m.b);
}

// The device box of the surface cr draws on (a frame, a bitmap, a layer): nothing outside it is
// ever seen there. nullopt where that cannot be told.
std::optional<Rectangle> surfaceBox(cairo_t* cr) {
  cairo_surface_t* s = cairo_get_group_target(cr);
  if (cairo_surface_get_type(s) != CAIRO_SURFACE_TYPE_IMAGE) return std::nullopt;
  double sx = 1, sy = 1, dx = 0, dy = 0;
  cairo_surface_get_device_scale(s, &sx, &sy);
  cairo_surface_get_device_offset(s, &dx, &dy);
  if (sx != 1 || sy != 1 || dx != std::floor(dx) || dy != std::floor(dy)) return std::nullopt;
  return Rectangle{-dx, -dy, double(cairo_image_surface_get_width(s)), double(cairo_image_surface_get_height(s))};
}

// What a kept layer's pixels hold in its own pixels, found at its first turned paint and kept
// with its surface, which does not change once made.
struct LayerInk {
  InkHull hull;     // where its ink can lie
  SolidDisc solid;  // where it is wholly opaque
};

// Null where it cannot be kept.
const LayerInk* inkOfLayer(cairo_surface_t* layer) {
  static cairo_user_data_key_t key;
  if (auto* ink = static_cast<const LayerInk*>(cairo_surface_get_user_data(layer, &key))) return ink;
  auto* ink = new LayerInk{.hull = InkHull::ofRaster(layer, {0, 0}, 1), .solid = SolidDisc::ofRaster(layer)};
  if (cairo_surface_set_user_data(layer, &key, ink, [](void* p) { delete static_cast<LayerInk*>(p); }) !=
      CAIRO_STATUS_SUCCESS) {
    delete ink;
    return nullptr;
  }
  return ink;
}

}  // namespace

void Renderer::renderLayer(const DisplayObject& obj, cairo_t* cr, const Matrix& toDevice, bool withMask) {
  const double alpha = obj.alpha() * obj.colorTransform().alphaMultiplier;
  if (alpha <= 0) return;
  const DisplayObject* mask = withMask ? obj.mask().get() : nullptr;
  cairo_save(cr);
  cairo_identity_matrix(cr);
  LayerChoice layer = chooseLayer(obj, toDevice, mask != nullptr, surfaceBox(cr));
  // The mask is drawn in the same device space: its transform relative to obj, then obj's.
  const Matrix maskToDevice =
      mask ? mask->concatenatedMatrix().concat(obj.concatenatedMatrix().inverted()).concat(toDevice) : Matrix{};
  if (!layer.surface) {
    const std::optional<Rectangle> limit = layerLimit(obj, cr, layer, mask, maskToDevice);
    if ((limit && limit->isEmpty()) || !makeLayer(obj, toDevice, limit, layer)) return cairo_restore(cr);
  }
  if (layer.keep) layers_.painted(obj, offFrame_ ? frame_ + 1 : frame_);
  cairo_set_operator(cr, toCairoOperator(obj.blendMode()));
  if (layer.turnScale) {
    paintTurnedLayer(obj, cr, toDevice, layer, alpha);
  } else {
    double px = toDevice.tx + layer.origin.x, py = toDevice.ty + layer.origin.y;
    if (layer.keep) px = std::round(px), py = std::round(py);
    if (mask)
      paintMaskedLayer(*mask, cr, maskToDevice, layer.surface.get(), {px, py}, alpha);
    else
      blitLayer(cr, layer, {px, py}, alpha);
  }
  cairo_restore(cr);
}

Renderer::LayerChoice Renderer::chooseLayer(const DisplayObject& obj, const Matrix& toDevice, bool masked,
                                            const std::optional<Rectangle>& seen) const {
  LayerChoice choice{.keep = (obj.cacheAsBitmap() || !obj.appliedFilters().empty()) && !masked, .seen = seen};
  const LayerCache::Layer* kept = choice.keep ? layers_.ofContent(obj) : nullptr;
  // Still: unchanged since an earlier frame, so that every drawing within one frame (tile after
  // tile) makes the same choice.
  choice.since = kept ? kept->since : frame_;
  choice.stillContent = kept && choice.since < frame_;
  // A kept layer without filters whose drawing stays the same while it turns is made upright at
  // its scale and turned as it is painted: a turning object (the dial) is drawn from one layer
  // with one resampling. One whose drawing changes as well is made as it stands.
  if (choice.stillContent && obj.appliedFilters().empty()) choice.turnScale = turnedScale(toDevice);
  choice.layerMatrix = choice.turnScale ? Matrix{*choice.turnScale, 0, 0, *choice.turnScale, 0, 0} : toDevice;
  if (!kept) return choice;
  // A turning layer's scale, the length of a turned vector, wobbles in its last bits from turn
  // to turn: that is the same scale, and the same layer.
  const std::optional<double> turnScale = choice.turnScale;
  auto same = [turnScale](double was, double now) {
    return was == now || (turnScale && std::abs(was - now) <= 1e-12 * *turnScale);
  };
  const Matrix& m = choice.layerMatrix;
  if (!same(kept->a, m.a) || !same(kept->b, m.b) || !same(kept->c, m.c) || !same(kept->d, m.d)) return choice;
  // A layer cut to what its surface could show is of use only while the object, moved or not,
  // shows no part it lacks.
  if (kept->cut && !choice.turnScale) {
    const Rectangle held{std::round(toDevice.tx + kept->origin.x), std::round(toDevice.ty + kept->origin.y),
                         double(cairo_image_surface_get_width(kept->surface.get())),
                         double(cairo_image_surface_get_height(kept->surface.get()))};
    const Rectangle whole = pixelBox(toDevice.transformRect(obj.getBounds(&obj)));
    if (!seen || !held.encloses(whole.intersection(*seen))) return choice;
  }
  if (kept->settling && kept->frame < frame_) {
    choice.rebuilding = true;
  } else {
    choice.surface = kept->surface;
    choice.origin = kept->origin;
    choice.settling = kept->settling;
  }
  return choice;
}

std::optional<Rectangle> Renderer::layerLimit(const DisplayObject& obj, cairo_t* cr, const LayerChoice& layer,
                                              const DisplayObject* mask, const Matrix& maskToDevice) const {
  // What lies outside the clip is never seen, and a masked layer shows only inside its mask:
  // a layer that is not kept is made no larger than that. Filters reach in from outside, so a
  // layer with filters is made whole. A kept layer is painted again under other clips: it is
  // made no larger than the surface drawn on (a flash grown past the screen), but whole when
  // made upright to be turned.
  if (!obj.appliedFilters().empty()) return std::nullopt;
  if (layer.keep) return layer.turnScale ? std::nullopt : layer.seen;
  double x1, y1, x2, y2;
  cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
  Rectangle limit = pixelBox({x1, y1, x2 - x1, y2 - y1});
  const BlendMode blend = obj.blendMode();
  if (mask && (blend == BlendMode::Normal || blend == BlendMode::Layer))
    limit = limit.intersection(drawnBox(*mask, maskToDevice));
  return limit;
}

bool Renderer::makeLayer(const DisplayObject& obj, const Matrix& toDevice, const std::optional<Rectangle>& limit,
                         LayerChoice& layer) {
  const bool outerProvisional = std::exchange(provisional_, false);
  // The layer it replaces is of no more use: let go first, not held beside the new one.
  if (layer.keep) layers_.forget(obj);
  bool cut = false;
  layer.surface =
      buildLayer(obj, layer.layerMatrix, &layer.origin, limit ? &*limit : nullptr, layer.keep ? &cut : nullptr);
  layer.settling = provisional_ && !layer.rebuilding;
  // Made as it stands while it turns, it is made upright next frame: it looks a little
  // different then, so it is drawn again.
  const bool turnsNext = !layer.stillContent && obj.appliedFilters().empty() && turnedScale(toDevice).has_value();
  if (layer.settling || (layer.keep && turnsNext)) noteStandIn(obj);
  provisional_ = outerProvisional || provisional_;
  if (!layer.surface) return false;
  if (layer.keep) {
    layers_.keep(obj, {.owner = std::static_pointer_cast<const DisplayObject>(obj.weak_from_this().lock()),
                       .version = obj.contentVersion(),
                       .a = layer.layerMatrix.a,
                       .b = layer.layerMatrix.b,
                       .c = layer.layerMatrix.c,
                       .d = layer.layerMatrix.d,
                       .surface = layer.surface,
                       .origin = layer.origin,
                       .frame = frame_,
                       .settling = layer.settling,
                       .since = layer.since,
                       .cut = cut});
  }
  return true;
}

SurfacePtr Renderer::buildLayer(const DisplayObject& obj, const Matrix& toDevice, Point* origin, const Rectangle* limit,
                                bool* cut) {
  const Rectangle whole = pixelBox(toDevice.transformRect(obj.getBounds(&obj)));
  Rectangle box = limit ? whole.intersection(*limit) : whole;
  if (cut) *cut = box != whole;
  if (box.width <= 0 || box.height <= 0 || box.width > kMaxLayerSide || box.height > kMaxLayerSide) return nullptr;
  SurfacePtr surface = makeSurface(static_cast<int>(box.width), static_cast<int>(box.height));
  if (!surface) return nullptr;
  cairo_t* lc = cairo_create(surface.get());
  const DamageTracker* cull = std::exchange(cull_, nullptr);
  // A kept layer counts whole pixels from where the whole layer would begin, so that a cut one
  // puts its pictures on the same pixels.
  const Point grid = pixelGrid_;
  if (cut != nullptr) pixelGrid_ = {grid.x + whole.x - box.x, grid.y + whole.y - box.y};
  drawTree(obj, lc, toDevice.concat(Matrix::translation(-box.x, -box.y)));
  pixelGrid_ = grid;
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

void Renderer::paintTurnedLayer(const DisplayObject& obj, cairo_t* cr, const Matrix& toDevice, const LayerChoice& layer,
                                double alpha) {
  // The layer's upright device space, turned and moved to where the object stands.
  const double s = *layer.turnScale;
  const Matrix turn{toDevice.a / s, toDevice.b / s, toDevice.c / s, toDevice.d / s, toDevice.tx, toDevice.ty};
  const Matrix sourceToDevice = Matrix::translation(layer.origin.x, layer.origin.y).concat(turn);
  cairo_surface_t* surface = layer.surface.get();
  const LayerInk* ink = inkOfLayer(surface);
  if (!paintTurned(cr, surface, sourceToDevice, alpha, TurnedRows::Fastest, ink ? &ink->hull : nullptr)) {
    setMatrix(cr, turn);
    cairo_set_source_surface(cr, surface, layer.origin.x, layer.origin.y);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    cairo_paint_with_alpha(cr, std::min(alpha, 1.0));
    return;
  }
  if (!ink || ink->solid.radius <= 0 || !cull_ || grouped_ != 1 || alpha < 1 || obj.blendMode() != BlendMode::Normal ||
      layer.settling)
    return;
  // Painted straight onto the frame, opaque: a tile inside its solid disc needs nothing that
  // lies beneath. A pixel's four texels lie within 0.71 of its sample, its sample within the
  // walk's rounding of its centre's place.
  const Point centre = sourceToDevice.transformPoint(ink->solid.centre);
  const double radius = (ink->solid.radius - 0.85) * deviceScale(sourceToDevice);
  if (radius <= 0) return;
  Rectangle box{centre.x - radius, centre.y - radius, 2 * radius, 2 * radius};
  if (maskClip_) box = box.intersection(*maskClip_);
  covers_.keepDisc(obj, box, toDevice, obj.contentVersion(), centre, radius);
}

void Renderer::paintMaskedLayer(const DisplayObject& mask, cairo_t* cr, const Matrix& maskToDevice,
                                cairo_surface_t* surface, Point at, double alpha) {
  const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
  SurfacePtr maskSurface = makeSurface(w, h);
  cairo_t* mc = cairo_create(maskSurface.get());
  const DamageTracker* cull = std::exchange(cull_, nullptr);
  drawTree(mask, mc, maskToDevice.concat(Matrix::translation(-at.x, -at.y)));
  cull_ = cull;
  cairo_destroy(mc);
  if (alpha >= 1) {
    // Opaque: the masked layer goes straight onto the target, without a group as large as it.
    cairo_set_source_surface(cr, surface, at.x, at.y);
    cairo_mask_surface(cr, maskSurface.get(), at.x, at.y);
    return;
  }
  cairo_rectangle(cr, at.x, at.y, w, h);
  cairo_clip(cr);
  cairo_push_group(cr);
  cairo_set_source_surface(cr, surface, at.x, at.y);
  cairo_mask_surface(cr, maskSurface.get(), at.x, at.y);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, alpha);
}

void Renderer::blitLayer(cairo_t* cr, const LayerChoice& layer, Point at, double alpha) {
  cairo_surface_t* surface = layer.surface.get();
  if (at.x == std::floor(at.x) && at.y == std::floor(at.y) && blitOver(cr, surface, int(at.x), int(at.y), alpha))
    return;
  cairo_set_source_surface(cr, surface, at.x, at.y);
  if (layer.keep) cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_FAST);
  cairo_paint_with_alpha(cr, std::min(alpha, 1.0));
}

}  // namespace engine
