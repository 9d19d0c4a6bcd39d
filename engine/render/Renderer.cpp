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
#include "engine/raster/BlendMode.h"
#include "engine/render/DamageTracker.h"
#include "engine/render/DrawRules.h"

namespace engine {

namespace {

std::weak_ptr<const DisplayObject> weakOf(const DisplayObject& o) {
  return std::static_pointer_cast<const DisplayObject>(o.weak_from_this().lock());
}

// Whether a descendant of obj composites with a blend mode into the group obj makes.
bool blendsWithin(const DisplayObject& obj) {
  const auto* c = obj.asContainer();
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
  const auto* c = obj.asContainer();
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

}  // namespace

bool Renderer::holdsStillLayer(const DisplayObject& obj) const {
  const LayerCache::Layer* kept = layers_.ofContent(obj);
  return kept && !kept->settling && kept->frame < frame_;
}

void Renderer::beginFrame() {
  frame_++;
  covers_.sweep();
  layers_.sweep(frame_);
}

void Renderer::noteStandIn(const DisplayObject& obj) {
  standIns_.push_back(weakOf(obj));
  // A window takes the list every frame, long before it is this long; without a taker the same
  // objects come again frame after frame, and the gone would keep their memory (a weak pointer
  // holds the block the object was made in).
  constexpr size_t kFewest = 1024;
  if (standIns_.size() < std::max(kFewest, pruneStandInsAt_)) return;
  std::unordered_set<const DisplayObject*> seen;
  std::erase_if(standIns_, [&](const std::weak_ptr<const DisplayObject>& w) {
    auto o = w.lock();
    return !o || !seen.insert(o.get()).second;
  });
  pruneStandInsAt_ = 2 * standIns_.size();
}

std::vector<std::weak_ptr<const DisplayObject>> Renderer::takeStandIns() {
  pruneStandInsAt_ = 0;
  return std::exchange(standIns_, {});
}

void Renderer::render(const DisplayObject& root, cairo_t* cr, const Matrix& toDevice) {
  beginFrame();
  if (!drawnWithDamage_) frameMatrix_ = toDevice;
  renderNode(root, cr, toDevice, true);
}

void Renderer::render(const DisplayObject& root, cairo_t* cr, const Matrix& toDevice, const DamageTracker& boxes,
                      const Rectangle& area) {
  cull_ = &boxes;
  cullArea_ = area;
  frameMatrix_ = toDevice;
  drawnWithDamage_ = true;
  coverPath_.clear();
  coverObject_ = nullptr;
  if (const Covers::Cover* cover = covers_.coverOf(area, root, toDevice, boxes, frame_)) {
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
  return covers_.coverOf(area, root, toDevice, boxes, frame_) != nullptr;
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
  if (provisional_) noteStandIn(obj);
  provisional_ = provisional_ || before;
  cairo_restore(cr);
  if (straight && maskClip_) cover = cover.intersection(*maskClip_);
  if (straight && !cover.isEmpty()) {
    covers_.keep(obj, cover, toDevice, obj.ownVersion());
  } else if (straight && !coverObject_) {
    covers_.forget(obj);
  }
  if (const auto* c = obj.asContainer()) {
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
    if (provisional_) noteStandIn(*sole);
    provisional_ = provisional_ || before;
    cairo_restore(cr);
  }
  return true;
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
