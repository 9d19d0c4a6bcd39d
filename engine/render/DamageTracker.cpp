#include "engine/render/DamageTracker.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_set>
#include <utility>

#include "engine/display/Bitmap.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/DisplayObjectContainer.h"

namespace engine {

namespace {

// Antialiased edges and pictures put on whole pixels reach a little past an object's bounds.
constexpr double kEdgeReach = 2;

Rectangle outward(const Rectangle& r) {
  if (r.isEmpty()) return {};
  double l = std::floor(r.x), t = std::floor(r.y);
  return {l, t, std::ceil(r.right()) - l, std::ceil(r.bottom()) - t};
}

Rectangle grown(const Rectangle& r, const Padding& p) {
  if (r.isEmpty()) return {};
  return {r.x - p.left, r.y - p.top, r.width + p.left + p.right, r.height + p.top + p.bottom};
}

double deviceScale(const Matrix& m) { return std::sqrt(std::abs(m.a * m.d - m.b * m.c)); }

bool drawable(const Matrix& m) { return m.a * m.d - m.b * m.c != 0; }

const std::shared_ptr<BitmapData>* pixelsOf(const DisplayObject& obj) {
  auto* bitmap = obj.asContainer() ? nullptr : dynamic_cast<const Bitmap*>(&obj);
  return bitmap ? &bitmap->bitmapData() : nullptr;
}

}  // namespace

struct DamageTracker::Record {
  std::weak_ptr<const DisplayObject> owner;
  uint64_t version = 0, own = 0;
  Matrix toDevice;
  bool visible = false, cache = false;
  double alpha = 1;
  ColorTransform colorTransform;
  BlendMode blend = BlendMode::Normal;
  std::vector<Filter> filters;
  // The mask as it was drawn through.
  const DisplayObject* mask = nullptr;
  uint64_t maskVersion = 0;
  Matrix maskToDevice;
  // A bitmap's pixels as they were shown.
  const BitmapData* pixels = nullptr;
  uint64_t pixelsVersion = 0;
  Rectangle ownBox, box;  // device boxes of its own drawing and of its whole subtree
  Padding outset;         // the filters above it spread its pixels this far
  std::vector<const DisplayObject*> children;
  uint64_t seen = 0;

  bool samePresentation(const DisplayObject& o) const {
    return visible == o.visible() && alpha == o.alpha() && cache == o.cacheAsBitmap() &&
           colorTransform == o.colorTransform() && blend == o.blendMode() && filters == o.appliedFilters();
  }
  void takePresentation(const DisplayObject& o) {
    visible = o.visible(), alpha = o.alpha(), cache = o.cacheAsBitmap();
    colorTransform = o.colorTransform(), blend = o.blendMode(), filters = o.appliedFilters();
  }
};

struct DamageTracker::Walk {
  const DisplayObject* root = nullptr;
  std::vector<Rectangle> boxes;
  Padding outset;
  uint64_t stamp = 0;
};

namespace {

Matrix maskToDevice(const DisplayObject& obj, const DisplayObject& mask, const Matrix& toDevice) {
  return mask.concatenatedMatrix().concat(obj.concatenatedMatrix().inverted()).concat(toDevice);
}

}  // namespace

DamageTracker::DamageTracker() = default;
DamageTracker::~DamageTracker() = default;

void DamageTracker::forget() {
  // The records still say what was drawn where; only the next damage is everything.
  haveView_ = false;
}

void DamageTracker::redrawNext(const DisplayObject& obj) {
  again_.push_back(std::static_pointer_cast<const DisplayObject>(obj.weak_from_this().lock()));
}

DamageTracker::Record& DamageTracker::recordFor(const DisplayObject& obj, bool* isNew) {
  auto& slot = records_[&obj];
  auto owner = std::static_pointer_cast<const DisplayObject>(obj.weak_from_this().lock());
  // A record left by an object that died where this one now lives is no record of this one.
  *isNew = !slot || slot->owner.lock() != owner;
  if (*isNew) {
    slot = std::make_unique<Record>();
    slot->owner = owner;
  }
  return *slot;
}

void DamageTracker::add(Walk& walk, const Rectangle& box) {
  if (!box.isEmpty()) walk.boxes.push_back(grown(box, walk.outset));
}

const DamageTracker::Damage& DamageTracker::update(const DisplayObject& root, const Matrix& toDevice,
                                                   const Rectangle& clip) {
  Walk walk;
  walk.stamp = ++updates_;
  walk.root = &root;
  bool newView = !haveView_ || !(toDevice == toDevice_) || !(clip == clip_);
  haveView_ = true, toDevice_ = toDevice, clip_ = clip;
  visit(walk, root, toDevice, false);
  checkWatched(walk);
  for (const auto& weak : std::exchange(again_, {})) {
    auto obj = weak.lock();
    auto it = obj ? records_.find(obj.get()) : records_.end();
    if (it == records_.end() || !it->second->visible) continue;
    Padding outer = std::exchange(walk.outset, it->second->outset);
    add(walk, it->second->box);
    walk.outset = outer;
  }
  finish(walk);
  if (newView) damage_ = {true, {}};
  // Now and then, the records of objects that have died go.
  if (walk.stamp % 64 == 0)
    for (auto it = records_.begin(); it != records_.end();)
      it = it->second->owner.expired() ? records_.erase(it) : ++it;
  return damage_;
}

Rectangle DamageTracker::visit(Walk& walk, const DisplayObject& obj, const Matrix& toDevice, bool fresh) {
  bool isNew = false;
  Record& rec = recordFor(obj, &isNew);
  fresh = fresh || isNew;
  rec.seen = walk.stamp;
  rec.outset = walk.outset;
  // A mask is not drawn where it stands; its masked objects watch it.
  if (obj.isMask() && &obj != walk.root) {
    rec.version = obj.contentVersion();
    rec.toDevice = toDevice;
    if (!fresh && !rec.box.isEmpty()) add(walk, rec.box);
    rec.box = {};
    rec.visible = false;
    return {};
  }
  const auto& mask = obj.mask();
  const auto* pixels = pixelsOf(obj);
  const BitmapData* pixelData = pixels ? pixels->get() : nullptr;
  uint64_t pixelsVersion = pixelData ? pixelData->version() : 0;
  Matrix maskMatrix = mask ? maskToDevice(obj, *mask, toDevice) : Matrix{};
  const bool sameMask = rec.mask == mask.get() &&
                        (!mask || (rec.maskVersion == mask->contentVersion() && rec.maskToDevice == maskMatrix));
  const bool samePixels = rec.pixels == pixelData && rec.pixelsVersion == pixelsVersion;
  if (!fresh && rec.version == obj.contentVersion() && rec.toDevice == toDevice && rec.samePresentation(obj) &&
      sameMask && samePixels)
    return rec.box;

  const Rectangle oldBox = rec.box;
  const bool shown = obj.visible() && drawable(toDevice) && !(obj.alpha() <= 0);
  if (!shown) {
    if (!fresh) add(walk, oldBox);
    rec.takePresentation(obj);
    rec.version = obj.contentVersion(), rec.toDevice = toDevice, rec.box = {};
    rec.visible = false;  // so that showing it again damages it whole
    return {};
  }
  const bool whole = fresh || !rec.visible || !(rec.toDevice == toDevice) || !rec.samePresentation(obj) || !sameMask;
  rec.takePresentation(obj);
  rec.toDevice = toDevice;
  rec.mask = mask.get();
  rec.maskVersion = mask ? mask->contentVersion() : 0;
  rec.maskToDevice = maskMatrix;

  Rectangle content = obj.drawnBoundsThrough(toDevice);
  Rectangle ownBox = content.isEmpty() ? Rectangle{} : outward(content.inflated(kEdgeReach, kEdgeReach));
  if (!whole && (rec.own != obj.ownVersion() || !samePixels)) {
    add(walk, rec.ownBox);
    add(walk, ownBox);
  }
  rec.own = obj.ownVersion();
  rec.ownBox = ownBox;
  rec.pixels = pixelData, rec.pixelsVersion = pixelsVersion;

  // Inside a filtered object a change spreads as far as the filters reach.
  Padding pad = obj.appliedFilters().empty() ? Padding{} : filterPadding(obj.appliedFilters(), deviceScale(toDevice));
  Padding outer = walk.outset;
  walk.outset = walk.outset + pad;
  Rectangle box = ownBox;
  if (obj.asContainer()) {
    rec.box = box;
    visitChildren(walk, obj, rec, toDevice, whole);
    box = rec.box;
  }
  walk.outset = outer;
  box = grown(box, pad);
  rec.box = box;
  rec.version = obj.contentVersion();
  if (whole) {
    add(walk, oldBox);
    add(walk, box);
  }
  return box;
}

void DamageTracker::visitChildren(Walk& walk, const DisplayObject& obj, Record& rec, const Matrix& toDevice,
                                  bool whole) {
  const auto& children = static_cast<const DisplayObjectContainer&>(obj).children();
  std::vector<const DisplayObject*> now;
  now.reserve(children.size());
  for (const auto& ch : children) now.push_back(ch.get());
  std::unordered_set<const DisplayObject*> before(rec.children.begin(), rec.children.end());
  std::unordered_set<const DisplayObject*> reordered;
  if (now != rec.children) {
    std::unordered_set<const DisplayObject*> after(now.begin(), now.end());
    std::vector<const DisplayObject*> keptBefore, keptAfter;
    for (const DisplayObject* c : rec.children) {
      if (after.count(c)) {
        keptBefore.push_back(c);
      } else if (auto it = records_.find(c); it != records_.end() && it->second->seen != walk.stamp) {
        // Gone from here: its pixels go too. (One seen already in this walk has moved to a
        // container drawn before this one, which damaged where it was.)
        if (!whole) add(walk, it->second->box);
        it->second->box = {};
        it->second->visible = false;
      }
    }
    for (const DisplayObject* c : now)
      if (before.count(c)) keptAfter.push_back(c);
    // Those between the first and the last that changed places are drawn in another order.
    size_t first = 0, last = keptAfter.size();
    while (first < last && keptBefore[first] == keptAfter[first]) first++;
    while (last > first && keptBefore[last - 1] == keptAfter[last - 1]) last--;
    reordered.insert(keptAfter.begin() + static_cast<long>(first), keptAfter.begin() + static_cast<long>(last));
  }
  Rectangle box = rec.box;
  // Visiting a child may add records: the record of obj stays where it is (held by pointer).
  for (const auto& ch : children) {
    const bool added = !before.count(ch.get());
    Rectangle b = visit(walk, *ch, ch->matrix().concat(toDevice), added);
    if (!whole && reordered.count(ch.get())) add(walk, b);
    box = box.united(b);
  }
  rec.box = box;
  rec.children = std::move(now);
}

void DamageTracker::checkWatched(Walk& walk) {
  // Masks and bitmap pixels change without their ancestors hearing of it: the objects that show
  // them are checked even where the walk did not go.
  for (auto& [obj, rec] : records_) {
    if (rec->seen == walk.stamp || !rec->visible || rec->box.isEmpty()) continue;
    if (!rec->mask && !rec->pixels) continue;
    auto owner = rec->owner.lock();
    if (!owner || const_cast<DisplayObject&>(*owner).root() != walk.root) continue;
    Padding outer = walk.outset;
    walk.outset = rec->outset;
    if (rec->pixels) {
      const auto* pixels = pixelsOf(*owner);
      const BitmapData* now = pixels ? pixels->get() : nullptr;
      if (now != rec->pixels || now->version() != rec->pixelsVersion) {
        add(walk, rec->box);
        rec->pixels = now, rec->pixelsVersion = now ? now->version() : 0;
      }
    }
    if (const auto& mask = owner->mask(); mask && mask.get() == rec->mask) {
      Matrix m = maskToDevice(*owner, *mask, rec->toDevice);
      if (mask->contentVersion() != rec->maskVersion || !(m == rec->maskToDevice)) {
        add(walk, rec->box);
        rec->maskVersion = mask->contentVersion(), rec->maskToDevice = m;
      }
    }
    walk.outset = outer;
  }
}

void DamageTracker::finish(Walk& walk) {
  damage_ = {};
  for (const Rectangle& b : walk.boxes) {
    Rectangle r = outward(b).intersection(clip_);
    if (!r.isEmpty()) damage_.boxes.push_back(r);
  }
}

bool DamageTracker::drawnThrough(const DisplayObject& obj, const Matrix& toDevice) const {
  auto it = records_.find(&obj);
  return it != records_.end() && it->second->visible && it->second->toDevice == toDevice;
}

bool DamageTracker::mayDrawIn(const DisplayObject& obj, const Rectangle& area) const {
  auto it = records_.find(&obj);
  return it == records_.end() || it->second->box.intersects(area);
}

}  // namespace engine
