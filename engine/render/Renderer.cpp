#include "engine/render/Renderer.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/display/Bitmap.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Picture.h"
#include "engine/display/RenderContext.h"
#include "engine/display/Shape.h"
#include "engine/display/Sprite.h"
#include "engine/raster/BlitOver.h"
#include "engine/raster/Filters.h"
#include "engine/raster/InkHull.h"
#include "engine/raster/SolidDisc.h"
#include "engine/raster/TurnedPaint.h"
#include "engine/render/DamageTracker.h"

namespace engine {

namespace {

constexpr int kMaxLayerSide = 8192;

std::weak_ptr<const DisplayObject> weakOf(const DisplayObject& o) {
  return std::static_pointer_cast<const DisplayObject>(o.weak_from_this().lock());
}

void setMatrix(cairo_t* cr, const Matrix& m) {
  cairo_matrix_t cm{m.a, m.b, m.c, m.d, m.tx, m.ty};
  cairo_set_matrix(cr, &cm);
}

const DisplayObjectContainer* asContainer(const DisplayObject& o) {
  return o.asContainer();
}

bool needsLayerBesidesMask(const DisplayObject& o) {
  BlendMode b = o.blendMode();
  return !o.appliedFilters().empty() || o.cacheAsBitmap() || !o.colorTransform().isAlphaOnly() ||
         (b != BlendMode::Normal && b != BlendMode::Layer);
}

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

// The whole-pixel device box that obj and its descendants can paint into: their bounds, the
// pixels a picture's raster keeps around its ink, and the room filters take.
Rectangle drawnExtent(const DisplayObject& obj, const Matrix& toDevice) {
  Rectangle r = obj.drawnBoundsThrough(toDevice);
  if (const auto* c = asContainer(obj)) {
    for (const auto& ch : c->children()) {
      if (!ch->visible() || ch->isMask()) continue;
      Matrix m = ch->matrix().concat(toDevice);
      if (m.a * m.d - m.b * m.c == 0) continue;
      r = r.united(drawnExtent(*ch, m));
    }
  }
  if (!r.isEmpty() && !obj.appliedFilters().empty()) {
    Padding pad = filterPadding(obj.appliedFilters(), deviceScale(toDevice));
    r = {r.x - pad.left, r.y - pad.top, r.width + pad.left + pad.right, r.height + pad.top + pad.bottom};
  }
  return r;
}

// drawnExtent in whole pixels, with two pixels to spare for antialiasing and rounding.
Rectangle drawnBox(const DisplayObject& obj, const Matrix& toDevice) {
  Rectangle r = drawnExtent(obj, toDevice);
  if (r.isEmpty()) return {};
  Rectangle box = pixelBox(r);
  return {box.x - 2, box.y - 2, box.width + 4, box.height + 4};
}

// Whether a descendant of obj composites with a blend mode into the group obj makes.
bool blendsWithin(const DisplayObject& obj) {
  const auto* c = asContainer(obj);
  if (!c) return false;
  for (const auto& ch : c->children()) {
    BlendMode b = ch->blendMode();
    if ((b != BlendMode::Normal && b != BlendMode::Layer) || blendsWithin(*ch)) return true;
  }
  return false;
}

// The one picture or bitmap obj draws when it draws nothing else, with the transforms and
// alphas on the way down folded into toDevice and alpha: it takes its alpha directly, no group.
const DisplayObject* soleDrawing(const DisplayObject& obj, Matrix* toDevice, double* alpha) {
  const auto* c = asContainer(obj);
  if (!c) return dynamic_cast<const Picture*>(&obj) || dynamic_cast<const Bitmap*>(&obj) ? &obj : nullptr;
  if (!obj.contentBounds(true).isEmpty()) return nullptr;
  const DisplayObject* only = nullptr;
  for (const auto& ch : c->children()) {
    if (!ch->visible() || ch->isMask()) continue;
    if (only) return nullptr;
    only = ch.get();
  }
  if (!only || only->mask() || needsLayerBesidesMask(*only) || only->blendMode() != BlendMode::Normal) return nullptr;
  *toDevice = only->matrix().concat(*toDevice);
  *alpha *= only->alpha() * only->colorTransform().alphaMultiplier;
  return soleDrawing(*only, toDevice, alpha);
}

// The scale of a device matrix that turns (and scales evenly, unmirrored) by other than whole
// quarters; nullopt for an upright, quarter-turned, skewed or mirrored one.
std::optional<double> turnedScale(const Matrix& m) {
  auto nil = [](double v) { return std::abs(v) < 1e-9; };
  if (!nil(m.a - m.d) || !nil(m.b + m.c) || m.a * m.d - m.b * m.c <= 0) return std::nullopt;
  if (nil(m.a) || nil(m.b)) return std::nullopt;
  return std::sqrt(m.a * m.a + m.b * m.b);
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
  auto* ink = new LayerInk{InkHull::ofRaster(layer, {0, 0}, 1), SolidDisc::ofRaster(layer)};
  if (cairo_surface_set_user_data(layer, &key, ink, [](void* p) { delete static_cast<LayerInk*>(p); }) !=
      CAIRO_STATUS_SUCCESS) {
    delete ink;
    return nullptr;
  }
  return ink;
}

}  // namespace

void Renderer::beginFrame() {
  frame_++;
  for (auto it = covers_.begin(); it != covers_.end();) it = it->second.owner.expired() ? covers_.erase(it) : ++it;
  for (auto it = cache_.begin(); it != cache_.end();) {
    if (it->second.owner.expired())
      it = cache_.erase(it);
    else
      ++it;
  }
}

void Renderer::render(const DisplayObject& root, cairo_t* cr, const Matrix& toDevice) {
  beginFrame();
  renderNode(root, cr, toDevice, true);
}

void Renderer::render(const DisplayObject& root, cairo_t* cr, const Matrix& toDevice, const DamageTracker& boxes,
                      const Rectangle& area) {
  cull_ = &boxes;
  cullArea_ = area;
  coverPath_.clear();
  coverObject_ = nullptr;
  if (const Cover* cover = coverFor(root, toDevice, area)) {
    auto owner = cover->owner.lock();
    coverObject_ = owner.get();
    for (const DisplayObject* p = owner.get(); p; p = p->parent()) coverPath_.insert(p);
  }
  renderNode(root, cr, toDevice, true);
  coverObject_ = nullptr;
  cull_ = nullptr;
}

bool Renderer::hidesArea(const DisplayObject& root, const Matrix& toDevice, const DamageTracker& boxes,
                         const Rectangle& area) {
  const DamageTracker* before = std::exchange(cull_, &boxes);
  const bool hidden = coverFor(root, toDevice, area) != nullptr;
  cull_ = before;
  return hidden;
}

// A cover still standing as it was drawn, straight on the frame, wholly over area.
const Renderer::Cover* Renderer::coverFor(const DisplayObject& root, const Matrix& toDevice,
                                          const Rectangle& area) const {
  const Cover* best = nullptr;
  for (const auto& entry : covers_) {
    const Cover& cover = entry.second;  // named, not bound, so that the lambda below may capture it
    if (best && best->order > cover.order) continue;
    if (!cover.box.encloses(area)) continue;
    if (cover.ofLayer) {
      auto within = [&cover](double x, double y) {
        return std::hypot(x - cover.centre.x, y - cover.centre.y) <= cover.radius;
      };
      if (!within(area.x, area.y) || !within(area.right(), area.y) || !within(area.x, area.bottom()) ||
          !within(area.right(), area.bottom()))
        continue;
    }
    const auto& standing = standsWithin(cover, root, toDevice);
    if (standing && standing->encloses(area)) best = &cover;
  }
  return best;
}

Renderer::Cover Renderer::newCover(const DisplayObject& obj, const Rectangle& box, const Matrix& toDevice,
                                   uint64_t version) {
  Cover cover;
  cover.owner = weakOf(obj);
  cover.box = box;
  cover.toDevice = toDevice;
  cover.version = version;
  cover.order = ++drawOrder_;
  return cover;
}

void Renderer::keepCover(const DisplayObject& obj, Cover cover) {
  auto [it, added] = covers_.try_emplace(&obj, cover);
  if (added) return;
  // Drawn again the same way (tile after tile): what was worked out of it still holds.
  const Cover& was = it->second;
  if (was.box == cover.box && was.toDevice == cover.toDevice && was.version == cover.version &&
      was.ofLayer == cover.ofLayer && was.centre == cover.centre && was.radius == cover.radius)
    cover.standing = was.standing;
  it->second = cover;
}

// Whether a cover stands as it was drawn, straight on the frame, and inside which clip: the
// same for every tile of a frame, so worked out once a frame.
const std::optional<Rectangle>& Renderer::standsWithin(const Cover& cover, const DisplayObject& root,
                                                       const Matrix& toDevice) const {
  Cover::Standing& memo = cover.standing;
  if (memo.frame == frame_ && memo.root == &root && memo.tracker == cull_ && memo.toDevice == toDevice)
    return memo.within;
  memo = {frame_, &root, cull_, toDevice, std::nullopt};
  auto owner = cover.owner.lock();
  if (!owner || (cover.ofLayer ? owner->contentVersion() : owner->ownVersion()) != cover.version ||
      (cover.ofLayer && !owner->cacheAsBitmap()) || !cull_->drawnThrough(*owner, cover.toDevice))
    return memo.within;
  // Drawn straight onto the frame: nothing on the way up fades, filters, masks or blends it,
  // but for masks that are plain rectangles (clips), which it then stands within.
  constexpr double kEverywhere = 1e18;
  Rectangle within{-kEverywhere, -kEverywhere, 2 * kEverywhere, 2 * kEverywhere};
  const DisplayObject* top = owner.get();
  for (const DisplayObject* p = owner.get(); p; top = p, p = p->parent()) {
    // A layer's cover comes of its own layer.
    const bool straight = p->visible() && p->alpha() == 1 && p->colorTransform().isIdentity() &&
                          p->appliedFilters().empty() && (!p->cacheAsBitmap() || (cover.ofLayer && p == owner.get())) &&
                          p->blendMode() == BlendMode::Normal;
    if (!straight) return memo.within;
    if (p->mask()) {
      const Matrix pToDevice = p->concatenatedMatrix().concat(root.concatenatedMatrix().inverted()).concat(toDevice);
      const auto clip = rectangularMask(*p, pToDevice);
      if (!clip) return memo.within;
      within = within.intersection(*clip);
    }
  }
  if (top == &root) memo.within = within;
  return memo.within;
}

void Renderer::drawTree(const DisplayObject& obj, cairo_t* cr, const Matrix& toDevice) {
  cairo_save(cr);
  setMatrix(cr, toDevice);
  RenderContext ctx;
  ctx.cr = cr;
  ctx.frame = rasterFrame();
  ctx.provisional = &provisional_;
  ctx.pixelGrid = pixelGrid_;
  Rectangle cover;
  const bool straight = cull_ && grouped_ == 0;
  if (straight) ctx.cover = &cover;
  const bool before = std::exchange(provisional_, false);
  // An ancestor of the tile's cover draws its own content beneath it.
  if (!coverObject_ || !coverPath_.count(&obj)) obj.drawContent(ctx);
  if (provisional_) standIns_.push_back(weakOf(obj));
  provisional_ = provisional_ || before;
  cairo_restore(cr);
  if (straight && maskClip_) cover = cover.intersection(*maskClip_);
  if (straight && !cover.isEmpty()) {
    keepCover(obj, newCover(obj, cover, toDevice, obj.ownVersion()));
  } else if (straight && !coverObject_) {
    covers_.erase(&obj);
  }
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
  if (coverObject_) {
    // Under the tile's cover: what comes before it is hidden, but for its own ancestors.
    if (&obj == coverObject_)
      coverObject_ = nullptr;
    else if (!coverPath_.count(&obj))
      return;
  }
  if (auto clip = rectangularMask(obj, toDevice)) {
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_rectangle(cr, clip->x, clip->y, clip->width, clip->height);
    cairo_clip(cr);
    const auto outer = maskClip_;
    maskClip_ = outer ? outer->intersection(*clip) : *clip;
    renderUnmasked(obj, cr, toDevice);
    maskClip_ = outer;
    cairo_restore(cr);
    return;
  }
  if (obj.mask()) {
    grouped_++;
    renderLayer(obj, cr, toDevice);
    grouped_--;
    return;
  }
  renderUnmasked(obj, cr, toDevice);
}

void Renderer::renderUnmasked(const DisplayObject& obj, cairo_t* cr, const Matrix& toDevice) {
  if (!needsLayerBesidesMask(obj)) return renderPlain(obj, cr, toDevice);
  if (const auto box = layerOfOnePicture(obj, toDevice)) {
    // Its picture's raster is already kept: drawn from it, cut and placed as the layer would be.
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_rectangle(cr, box->x, box->y, box->width, box->height);
    cairo_clip(cr);
    const Point outerGrid = std::exchange(pixelGrid_, Point{box->x, box->y});
    renderPlain(obj, cr, toDevice);
    pixelGrid_ = outerGrid;
    cairo_restore(cr);
    return;
  }
  grouped_++;
  renderLayer(obj, cr, toDevice, false);
  grouped_--;
}

std::optional<Rectangle> Renderer::layerOfOnePicture(const DisplayObject& obj, const Matrix& toDevice) const {
  // Kept for cacheAsBitmap alone: no filters, colours or blending of its own to bake in.
  const BlendMode blend = obj.blendMode();
  if (!obj.cacheAsBitmap() || !obj.appliedFilters().empty() || !obj.colorTransform().isAlphaOnly() ||
      (blend != BlendMode::Normal && blend != BlendMode::Layer))
    return std::nullopt;
  Matrix m = toDevice;
  double alpha = 1;
  const DisplayObject* sole = soleDrawing(obj, &m, &alpha);
  // A picture drawn upright or turned by quarters is a blit of its kept raster; turned otherwise
  // it is resampled, which its layer spares it.
  auto nil = [](double v) { return std::abs(v) < 1e-9; };
  if (!dynamic_cast<const Picture*>(sole) || !((nil(m.b) && nil(m.c)) || (nil(m.a) && nil(m.d)))) return std::nullopt;
  Rectangle box = pixelBox(toDevice.transformRect(obj.getBounds(&obj)));
  if (box.width <= 0 || box.height <= 0 || box.width > kMaxLayerSide || box.height > kMaxLayerSide) return std::nullopt;
  return box;
}

void Renderer::renderPlain(const DisplayObject& obj, cairo_t* cr, const Matrix& toDevice) {
  double alpha = obj.alpha() * obj.colorTransform().alphaMultiplier;
  if (alpha <= 0) return;
  const bool layerBlend = obj.blendMode() == BlendMode::Layer && blendsWithin(obj);
  if (alpha < 1 && !layerBlend && drawSoleDrawing(obj, cr, toDevice, alpha)) return;
  if (alpha < 1 || layerBlend) {
    // The group is as large as what the object draws, not as the whole target.
    Rectangle box = drawnBox(obj, toDevice);
    if (box.isEmpty()) return;
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_rectangle(cr, box.x, box.y, box.width, box.height);
    cairo_clip(cr);
    cairo_push_group(cr);
    grouped_++;
    drawTree(obj, cr, toDevice);
    grouped_--;
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, std::min(alpha, 1.0));
    cairo_restore(cr);
    return;
  }
  drawTree(obj, cr, toDevice);
}

bool Renderer::drawSoleDrawing(const DisplayObject& obj, cairo_t* cr, const Matrix& toDevice, double alpha) {
  Matrix m = toDevice;
  const DisplayObject* sole = soleDrawing(obj, &m, &alpha);
  if (!sole) return false;
  if (alpha > 0 && m.a * m.d - m.b * m.c != 0) {
    cairo_save(cr);
    setMatrix(cr, m);
    RenderContext ctx;
    ctx.cr = cr;
    ctx.alpha = alpha;
    ctx.frame = rasterFrame();
    ctx.provisional = &provisional_;
    ctx.pixelGrid = pixelGrid_;
    const bool before = std::exchange(provisional_, false);
    sole->drawContent(ctx);
    if (provisional_) standIns_.push_back(weakOf(*sole));
    provisional_ = provisional_ || before;
    cairo_restore(cr);
  }
  return true;
}

SurfacePtr Renderer::buildLayer(const DisplayObject& obj, const Matrix& toDevice, Point* origin,
                                const Rectangle* limit) {
  Rectangle box = pixelBox(toDevice.transformRect(obj.getBounds(&obj)));
  if (limit) box = box.intersection(*limit);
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
  auto it = keep ? cache_.find(&obj) : cache_.end();
  const bool sameContent = it != cache_.end() && it->second.owner.lock().get() == &obj &&
                           it->second.version == obj.contentVersion();
  // Still: unchanged since an earlier frame, so that every drawing within one frame (tile after
  // tile) makes the same choice.
  const uint64_t since = sameContent ? it->second.since : frame_;
  const bool stillContent = sameContent && since < frame_;
  // A kept layer without filters whose drawing stays the same while it turns is made upright at
  // its scale and turned as it is painted: a turning object (the dial) is drawn from one layer
  // with one resampling. One whose drawing changes as well is made as it stands.
  const std::optional<double> turnScale =
      stillContent && obj.appliedFilters().empty() ? turnedScale(toDevice) : std::nullopt;
  const Matrix layerMatrix = turnScale ? Matrix{*turnScale, 0, 0, *turnScale, 0, 0} : toDevice;
  SurfacePtr surface;
  Point origin;
  bool rebuilding = false;  // drawn again now that its pictures' rasters have settled
  if (keep) {
    if (it != cache_.end()) {
      CachedLayer& c = it->second;
      // A turning layer's scale, the length of a turned vector, wobbles in its last bits from turn
      // to turn: that is the same scale, and the same layer.
      auto same = [&turnScale](double kept, double now) {
        return kept == now || (turnScale && std::abs(kept - now) <= 1e-12 * *turnScale);
      };
      if (c.owner.lock().get() == &obj && c.version == obj.contentVersion() && same(c.a, layerMatrix.a) &&
          same(c.b, layerMatrix.b) && same(c.c, layerMatrix.c) && same(c.d, layerMatrix.d)) {
        if (c.settling && c.frame < frame_)
          rebuilding = true;
        else
          surface = c.surface, origin = c.origin;
      }
    }
  }
  cairo_save(cr);
  cairo_identity_matrix(cr);
  // What lies outside the clip is never seen, and a masked layer shows only inside its mask:
  // a layer that is not kept is made no larger than that. Filters reach in from outside, so a
  // layer with filters is made whole.
  std::optional<Rectangle> limit;
  Matrix maskToDevice;
  if (!keep && obj.appliedFilters().empty()) {
    double x1, y1, x2, y2;
    cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
    limit = pixelBox({x1, y1, x2 - x1, y2 - y1});
  }
  if (mask) {
    // The mask is drawn in the same device space: its transform relative to obj, then obj's.
    maskToDevice = mask->concatenatedMatrix().concat(obj.concatenatedMatrix().inverted()).concat(toDevice);
    const BlendMode blend = obj.blendMode();
    if (limit && (blend == BlendMode::Normal || blend == BlendMode::Layer))
      limit = limit->intersection(drawnBox(*mask, maskToDevice));
  }
  if (!surface) {
    if (limit && limit->isEmpty()) return cairo_restore(cr);
    const bool outerProvisional = std::exchange(provisional_, false);
    surface = buildLayer(obj, layerMatrix, &origin, limit ? &*limit : nullptr);
    const bool settling = provisional_ && !rebuilding;
    // Made as it stands while it turns, it is made upright next frame: it looks a little
    // different then, so it is drawn again.
    const bool turnsNext = !stillContent && obj.appliedFilters().empty() && turnedScale(toDevice).has_value();
    if (settling || (keep && turnsNext)) standIns_.push_back(weakOf(obj));
    provisional_ = outerProvisional || provisional_;
    if (!surface) return cairo_restore(cr);
    if (keep) {
      auto weak = std::weak_ptr<const DisplayObject>(
          std::static_pointer_cast<const DisplayObject>(obj.weak_from_this().lock()));
      cache_[&obj] = {weak,    obj.contentVersion(), layerMatrix.a, layerMatrix.b, layerMatrix.c, layerMatrix.d,
                      surface, origin,               frame_,        settling, since};
    }
  }
  cairo_set_operator(cr, toCairoOperator(obj.blendMode()));
  if (turnScale) {
    // The layer's upright device space, turned and moved to where the object stands.
    const double s = *turnScale;
    const Matrix turn{toDevice.a / s, toDevice.b / s, toDevice.c / s, toDevice.d / s, toDevice.tx, toDevice.ty};
    const Matrix sourceToDevice = Matrix::translation(origin.x, origin.y).concat(turn);
    const LayerInk* ink = inkOfLayer(surface.get());
    if (!paintTurned(cr, surface.get(), sourceToDevice, alpha, TurnedRows::Fastest, ink ? &ink->hull : nullptr)) {
      setMatrix(cr, turn);
      cairo_set_source_surface(cr, surface.get(), origin.x, origin.y);
      cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
      cairo_paint_with_alpha(cr, std::min(alpha, 1.0));
    } else if (const auto kept = cache_.find(&obj); ink && ink->solid.radius > 0 && cull_ && grouped_ == 1 &&
               alpha >= 1 && obj.blendMode() == BlendMode::Normal && kept != cache_.end() && !kept->second.settling) {
      // Painted straight onto the frame, opaque: a tile inside its solid disc needs nothing that
      // lies beneath. A pixel's four texels lie within 0.71 of its sample, its sample within the
      // walk's rounding of its centre's place.
      const Point centre = sourceToDevice.transformPoint(ink->solid.centre);
      const double radius = (ink->solid.radius - 0.85) * deviceScale(sourceToDevice);
      if (radius > 0) {
        Rectangle box{centre.x - radius, centre.y - radius, 2 * radius, 2 * radius};
        if (maskClip_) box = box.intersection(*maskClip_);
        Cover disc = newCover(obj, box, toDevice, obj.contentVersion());
        disc.ofLayer = true;
        disc.centre = centre;
        disc.radius = radius;
        keepCover(obj, disc);
      }
    }
    cairo_restore(cr);
    return;
  }
  double px = toDevice.tx + origin.x, py = toDevice.ty + origin.y;
  if (keep) px = std::round(px), py = std::round(py);

  if (const auto& m = mask) {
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
      cairo_rectangle(cr, px, py, w, h);
      cairo_clip(cr);
      cairo_push_group(cr);
      cairo_set_source_surface(cr, surface.get(), px, py);
      cairo_mask_surface(cr, maskSurface.get(), px, py);
      cairo_pop_group_to_source(cr);
      cairo_paint_with_alpha(cr, alpha);
    }
  } else if (px != std::floor(px) || py != std::floor(py) || !blitOver(cr, surface.get(), int(px), int(py), alpha)) {
    cairo_set_source_surface(cr, surface.get(), px, py);
    if (keep) cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_FAST);
    cairo_paint_with_alpha(cr, std::min(alpha, 1.0));
  }
  cairo_restore(cr);
}

void Renderer::drawObject(const DisplayObject& obj, cairo_surface_t* target, const Matrix& matrix,
                          const ColorTransform& ct, BlendMode blend) {
  if (matrix.a * matrix.d - matrix.b * matrix.c == 0) return;
  const cairo_operator_t op = toCairoOperator(blend);
  Rectangle area{0, 0, double(cairo_image_surface_get_width(target)), double(cairo_image_surface_get_height(target))};
  // Where the object draws nothing, every blend but alpha leaves the target as it was: only
  // the object's box is drawn and blended. Alpha clears what it does not cover.
  if (op != CAIRO_OPERATOR_DEST_IN) area = area.intersection(drawnBox(obj, matrix));
  if (area.isEmpty()) return;
  const bool wasOffFrame = std::exchange(offFrame_, true);
  // On clear pixels, every blend but erase leaves the drawing as it is: it is drawn straight
  // in and transformed there, with no surface of its own to make and composite.
  if (op != CAIRO_OPERATOR_DEST_IN && op != CAIRO_OPERATOR_DEST_OUT && isClear(target, area)) {
    cairo_t* cr = cairo_create(target);
    cairo_rectangle(cr, area.x, area.y, area.width, area.height);
    cairo_clip(cr);
    drawTree(obj, cr, matrix);
    cairo_destroy(cr);
    offFrame_ = wasOffFrame;
    applyColorTransform(target, ct, area);
    return;
  }
  SurfacePtr temp = makeSurface(int(area.width), int(area.height));
  if (!temp) {
    offFrame_ = wasOffFrame;
    return;
  }
  cairo_t* tc = cairo_create(temp.get());
  drawTree(obj, tc, matrix.concat(Matrix::translation(-area.x, -area.y)));
  offFrame_ = wasOffFrame;
  cairo_destroy(tc);
  applyColorTransform(temp.get(), ct);
  if (op == CAIRO_OPERATOR_DIFFERENCE) return blendDifference(target, temp.get(), int(area.x), int(area.y));
  cairo_t* cr = cairo_create(target);
  cairo_set_operator(cr, op);
  cairo_set_source_surface(cr, temp.get(), area.x, area.y);
  cairo_paint(cr);
  cairo_destroy(cr);
}

}  // namespace engine
