/*
 * Remembers for each object the last box or disc it hid, and finds for a tile the latest drawn
 * cover that still hides it whole. Drawing code stores covers in drawing order; a lookup tries the
 * cheap geometry first and only then asks whether the cover still stands, which takes a walk up
 * the display tree. That answer is kept in the entry for the rest of the frame, so even a const
 * lookup writes to it.
 */
#include "engine/render/Covers.h"

#include <cmath>

#include "engine/display/DisplayObjectContainer.h"
#include "engine/render/DamageTracker.h"
#include "engine/render/DrawRules.h"

namespace engine {

void Covers::sweep() {
  for (auto it = covers_.begin(); it != covers_.end();)
    it = it->second.cover.owner.expired() ? covers_.erase(it) : ++it;
}

// The order number grows with each call, so an object drawn again moves in front of covers kept
// earlier. An obj that no shared_ptr owns gets an empty owner, and its cover never stands.
void Covers::keep(const DisplayObject& obj, const Rectangle& box, const Matrix& toDevice, uint64_t version) {
  keep(obj, Cover{.owner = std::static_pointer_cast<const DisplayObject>(obj.weak_from_this().lock()),
                  .box = box,
                  .toDevice = toDevice,
                  .version = version,
                  .order = ++drawOrder_});
}

void Covers::keepDisc(const DisplayObject& obj, const Rectangle& box, const Matrix& toDevice, uint64_t version,
                      Point centre, double radius) {
  keep(obj, Cover{.owner = std::static_pointer_cast<const DisplayObject>(obj.weak_from_this().lock()),
                  .box = box,
                  .toDevice = toDevice,
                  .version = version,
                  .order = ++drawOrder_,
                  .ofLayer = true,
                  .centre = centre,
                  .radius = radius});
}

void Covers::keep(const DisplayObject& obj, const Cover& cover) {
  auto [it, added] = covers_.try_emplace(&obj, Entry{.cover = cover});
  if (added) return;
  // Drawn again the same way (tile after tile): what was worked out of it still holds.
  const Cover& was = it->second.cover;
  // The order is left out: it differs at each drawing, but whether the cover stands does not hang
  // on it.
  const bool same = was.box == cover.box && was.toDevice == cover.toDevice && was.version == cover.version &&
                    was.ofLayer == cover.ofLayer && was.centre == cover.centre && was.radius == cover.radius;
  if (!same) it->second.standing = {};
  it->second.cover = cover;
}

const Covers::Cover* Covers::coverOf(const Rectangle& area, const DisplayObject& root, const Matrix& toDevice,
                                     const DamageTracker& boxes, uint64_t frame) const {
  const Cover* best = nullptr;
  for (const auto& pair : covers_) {
    const Entry& entry = pair.second;
    const Cover& cover = entry.cover;  // named, not bound, so that the lambda below may capture it
    // The map has no order of its own, so a later cover may come up first: with 7 already found, 3
    // is passed over untested.
    if (best && best->order > cover.order) continue;
    if (!cover.box.encloses(area)) continue;
    if (cover.ofLayer) {
      // A disc is convex, so it holds the whole area once it holds the four corners. With centre
      // (50, 50) and radius 50, a tile from (20, 20) to (40, 40) passes, its farthest corner being
      // about 42.4 away; one starting at (0, 0) fails at 70.7.
      auto within = [&cover](double x, double y) {
        return std::hypot(x - cover.centre.x, y - cover.centre.y) <= cover.radius;
      };
      if (!within(area.x, area.y) || !within(area.right(), area.y) || !within(area.x, area.bottom()) ||
          !within(area.right(), area.bottom()))
        continue;
    }
    const auto& standing = standsWithin(entry, root, toDevice, boxes, frame);
    if (standing && standing->encloses(area)) best = &cover;
  }
  return best;
}

const std::optional<Rectangle>& Covers::standsWithin(const Entry& entry, const DisplayObject& root,
                                                     const Matrix& toDevice, const DamageTracker& boxes,
                                                     uint64_t frame) const {
  Standing& memo = entry.standing;
  if (memo.frame == frame && memo.root == &root && memo.tracker == &boxes && memo.toDevice == toDevice)
    return memo.within;
  // Stored as not standing beforehand, so that each early return below leaves a remembered no for
  // the frame's other tiles.
  memo = {.frame = frame, .root = &root, .tracker = &boxes, .toDevice = toDevice, .within = std::nullopt};
  const Cover& cover = entry.cover;
  auto owner = cover.owner.lock();
  // The tracker answers for its last update, so it must have been updated for this frame before
  // covers are looked up.
  if (!owner || (cover.ofLayer ? owner->contentVersion() : owner->ownVersion()) != cover.version ||
      (cover.ofLayer && !owner->cacheAsBitmap()) || !boxes.drawnThrough(*owner, cover.toDevice))
    return memo.within;
  // Drawn straight onto the frame: nothing on the way up fades, filters, masks or blends it,
  // but for masks that are plain rectangles (clips), which it then stands within.
  constexpr double kEverywhere = 1e18;
  // Stands for no clip at all: the first mask's rectangle cuts it down to itself.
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
      // A mask that is no plain rectangle could leave parts of the box unhidden, so the cover is
      // given up.
      const auto clip = rectangularMask(*p, pToDevice);
      if (!clip) return memo.within;
      within = within.intersection(*clip);
    }
  }
  // The loop leaves top at the highest ancestor. Unless that is root, the owner was taken off the
  // tree or hangs in another one, and hides nothing here.
  if (top == &root) memo.within = within;
  return memo.within;
}

}  // namespace engine
