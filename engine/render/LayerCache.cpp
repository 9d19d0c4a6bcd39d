#include "engine/render/LayerCache.h"

#include "engine/display/DisplayObject.h"

namespace engine {

const LayerCache::Layer* LayerCache::ofContent(const DisplayObject& obj) const {
  const auto it = layers_.find(&obj);
  if (it == layers_.end() || it->second.owner.lock().get() != &obj || it->second.version != obj.contentVersion())
    return nullptr;
  return &it->second;
}

void LayerCache::painted(const DisplayObject& obj, uint64_t frame) {
  if (auto it = layers_.find(&obj); it != layers_.end()) it->second.painted = frame;
}

void LayerCache::sweep(uint64_t frame) {
  for (auto it = layers_.begin(); it != layers_.end();) {
    const auto owner = it->second.owner.lock();
    // A screen taken off the stage may live on a while (a tween or a script holds it): its
    // layers are not held beside the next screen's. One drawn off the stage (BitmapData.draw)
    // since the last frame stays.
    const bool gone = !owner || (!owner->isOnStage() && it->second.painted < frame);
    it = gone ? layers_.erase(it) : ++it;
  }
}

size_t LayerCache::bytes() const {
  size_t total = 0;
  for (const auto& [obj, layer] : layers_) {
    cairo_surface_t* s = layer.surface.get();
    if (s) total += size_t(cairo_image_surface_get_stride(s)) * size_t(cairo_image_surface_get_height(s));
  }
  return total;
}

}  // namespace engine
