#include "engine/render/LayerCache.h"

#include "engine/display/DisplayObject.h"

namespace engine {

const LayerCache::Layer* LayerCache::ofContent(const DisplayObject& obj) const {
  const auto it = layers_.find(&obj);
  if (it == layers_.end() || it->second.owner.lock().get() != &obj || it->second.version != obj.contentVersion())
    return nullptr;
  return &it->second;
}

void LayerCache::sweep() {
  for (auto it = layers_.begin(); it != layers_.end();) it = it->second.owner.expired() ? layers_.erase(it) : ++it;
}

}  // namespace engine
