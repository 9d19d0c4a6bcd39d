#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>

#include "engine/core/Geometry.h"

namespace engine {

class DamageTracker;
class DisplayObject;

// What hid a box of the frame wholly when last drawn straight onto it: pictures opaque over a
// box, and kept layers painted turned that are opaque over a disc. A tile inside a cover still
// standing as drawn skips everything drawn before it, but the cover's own ancestors.
class Covers {
 public:
  struct Cover {
    std::weak_ptr<const DisplayObject> owner{};
    Rectangle box{};
    Matrix toDevice{};
    uint64_t version = 0;  // the owner's own version, or for a layer its content's
    uint64_t order = 0;    // drawn after every cover of a lower order
    bool ofLayer = false;
    // For a layer: only the disc of this centre and radius inside box is hidden.
    Point centre{};
    double radius = 0;
  };

  // Drops the covers of objects that are gone.
  void sweep();
  // Keeps obj's cover of box, drawn now through toDevice at obj's version.
  void keep(const DisplayObject& obj, const Rectangle& box, const Matrix& toDevice, uint64_t version);
  // Keeps the cover of obj's kept layer: the disc of centre and radius, within box.
  void keepDisc(const DisplayObject& obj, const Rectangle& box, const Matrix& toDevice, uint64_t version, Point centre,
                double radius);
  // obj, drawn again, covers nothing now.
  void forget(const DisplayObject& obj) { covers_.erase(&obj); }
  // The last drawn cover still standing as it was drawn, straight on the frame of root drawn
  // through toDevice, wholly over area; null when none. frame and boxes are the frame's.
  const Cover* coverOf(const Rectangle& area, const DisplayObject& root, const Matrix& toDevice,
                       const DamageTracker& boxes, uint64_t frame) const;

 private:
  // Whether a cover stands as drawn, and inside which clip: the same for every tile of a frame,
  // so worked out once a frame.
  struct Standing {
    uint64_t frame = 0;  // none yet
    const DisplayObject* root = nullptr;
    const DamageTracker* tracker = nullptr;
    Matrix toDevice{};
    std::optional<Rectangle> within{};
  };
  struct Entry {
    Cover cover{};
    mutable Standing standing{};
  };
  void keep(const DisplayObject& obj, const Cover& cover);
  const std::optional<Rectangle>& standsWithin(const Entry& entry, const DisplayObject& root, const Matrix& toDevice,
                                               const DamageTracker& boxes, uint64_t frame) const;

  std::unordered_map<const DisplayObject*, Entry> covers_;
  uint64_t drawOrder_ = 0;
};

}  // namespace engine
