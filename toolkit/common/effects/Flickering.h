#pragma once
#include <cstdint>
#include <memory>

#include "toolkit/common/effects/FlickeringCore.h"

namespace toolkit {

// A burst of Particle sparkles over the visible shape of source; add it to a container on the
// stage and it runs and removes itself.
template <class Particle>
class Flickering : public FlickeringCore {
 public:
  // particles: the budget; at most particles - 1 sparkles are tried, one every 20 ms.
  explicit Flickering(std::shared_ptr<engine::DisplayObject> source, uint32_t particles = 50)
      : FlickeringCore(std::move(source), particles) {}

 protected:
  std::shared_ptr<GlitterCore> makeGlitter() const override { return std::make_shared<Particle>(); }
};

}  // namespace toolkit
