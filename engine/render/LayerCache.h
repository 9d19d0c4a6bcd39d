#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/core/Geometry.h"
#include "engine/raster/PixelOps.h"

namespace engine {

class DisplayObject;

// The layers kept between frames for objects with filters or cacheAsBitmap: while an object's
// drawing and its scale and turn stay the same, its layer is painted again instead of made. A
// layer is kept only while it may still save work: one made anew lets go of the one it replaces
// before it is drawn (two full-screen layers are never held at once), and the layers of objects
// that left the stage go at the next frame, unless something drew them off the stage since. A
// layer without filters is made no larger than the surface it is drawn on, and made again when
// the object moves so that a part it lacks would show.
class LayerCache {
 public:
  struct Layer {
    std::weak_ptr<const DisplayObject> owner{};
    uint64_t version = 0;               // the owner's content version it was made of
    double a = 1, b = 0, c = 0, d = 1;  // the device matrix it was made through, but its move
    SurfacePtr surface{};
    Point origin{};         // device position of the surface's (0,0) relative to the object's origin
    uint64_t frame = 0;     // when it was made
    bool settling = false;  // made with stand-in rasters: made once more in a later frame
    uint64_t since = 0;     // the first frame its drawing (its version) was drawn in
    uint64_t painted = 0;   // the last frame it was painted for
    bool cut = false;       // made no larger than the surface it was drawn on: not all of the object
  };

  // obj's kept layer when it was made of obj's drawing as it is now; null otherwise.
  const Layer* ofContent(const DisplayObject& obj) const;
  void keep(const DisplayObject& obj, Layer layer) { layers_[&obj] = std::move(layer); }
  // Lets go of obj's layer: a new one is about to be made in its place.
  void forget(const DisplayObject& obj) { layers_.erase(&obj); }
  // Notes that obj's layer was painted for frame (a drawing off the stage between two frames
  // counts for the next).
  void painted(const DisplayObject& obj, uint64_t frame);
  // At the start of frame: drops the layers of objects that are gone, and of those off the stage
  // that were not painted for it already.
  void sweep(uint64_t frame);
  size_t size() const { return layers_.size(); }
  // The pixel memory of the layers kept, in bytes.
  size_t bytes() const;
  void clear() { layers_.clear(); }

 private:
  std::unordered_map<const DisplayObject*, Layer> layers_;
};

}  // namespace engine
