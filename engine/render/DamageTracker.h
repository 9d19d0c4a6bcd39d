#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/ColorTransform.h"
#include "engine/core/Geometry.h"
#include "engine/raster/BlendMode.h"
#include "engine/raster/Filters.h"

namespace engine {

class DisplayObject;

// Finds what changed on a display tree between two drawings: the device boxes whose pixels may
// differ from the last drawing. It keeps, for every object it has seen, what the object looked
// like when last drawn (its versions, device transform, alpha, filters, mask and its device
// box) and walks only the subtrees whose versions moved. A changed object damages its box
// before and after, grown by the filters above it; an object added, removed or moved in the
// drawing order damages its own box. It says where to draw, not how: drawing the boxes is the
// caller's (see the window's stage view, which draws them in fixed tiles).
class DamageTracker {
 public:
  struct Damage {
    bool full = false;             // redraw the whole clip (the first drawing, a new view)
    std::vector<Rectangle> boxes;  // else these (they may overlap), in whole device pixels, inside the clip
    bool empty() const { return !full && boxes.empty(); }
  };

  DamageTracker();
  ~DamageTracker();

  // Compares root, drawn through toDevice into the device area clip, with what it was at the
  // last update. The first update, and one after forget() or with another toDevice or clip, is
  // full.
  const Damage& update(const DisplayObject& root, const Matrix& toDevice, const Rectangle& clip);
  // The next update redraws everything.
  void forget();
  // The next update redraws obj where it stands, changed or not (it was drawn from a stand-in).
  void redrawNext(const DisplayObject& obj);

  // Whether obj (with its descendants) may draw inside area, as it stood at the last update:
  // false only for an object known to lie wholly outside. For culling while drawing.
  bool mayDrawIn(const DisplayObject& obj, const Rectangle& area) const;
  const Damage& damage() const { return damage_; }
  // Whether obj, at the last update, was shown through toDevice.
  bool drawnThrough(const DisplayObject& obj, const Matrix& toDevice) const;

 private:
  struct Record;
  struct Walk;
  Record& recordFor(const DisplayObject& obj, bool* isNew);
  Rectangle visit(Walk& walk, const DisplayObject& obj, const Matrix& toDevice, bool fresh);
  void visitChildren(Walk& walk, const DisplayObject& obj, Record& rec, const Matrix& toDevice, bool fresh);
  void checkWatched(Walk& walk);
  void add(Walk& walk, const Rectangle& box);
  void finish(Walk& walk);

  std::unordered_map<const DisplayObject*, std::unique_ptr<Record>> records_;
  std::vector<std::weak_ptr<const DisplayObject>> again_;
  Damage damage_;
  bool haveView_ = false;
  Matrix toDevice_;
  Rectangle clip_;
  uint64_t updates_ = 0;
};

}  // namespace engine
