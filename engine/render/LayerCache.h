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
// drawing and its scale and turn stay the same, its layer is painted again instead of made.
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
  };

  // obj's kept layer when it was made of obj's drawing as it is now; null otherwise.
  const Layer* ofContent(const DisplayObject& obj) const;
  void keep(const DisplayObject& obj, Layer layer) { layers_[&obj] = std::move(layer); }
  // Drops the layers of objects that are gone.
  void sweep();
  size_t size() const { return layers_.size(); }
  void clear() { layers_.clear(); }

 private:
  std::unordered_map<const DisplayObject*, Layer> layers_;
};

}  // namespace engine
