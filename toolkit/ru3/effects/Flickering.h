#pragma once
#include <cstdint>
#include <memory>

#include "toolkit/common/effects/FlickeringCore.h"

namespace ru3::tolvanek {

// A burst of sparkles over the visible shape of source, for the workout game; add it to a
// container on the stage and it runs and removes itself.
class Flickering : public toolkit::FlickeringCore {
 public:
  // particles: the budget; at most particles - 1 sparkles are tried, one every 20 ms.
  explicit Flickering(std::shared_ptr<engine::DisplayObject> source, uint32_t particles = 50)
      : FlickeringCore(std::move(source), particles) {}

 protected:
  std::shared_ptr<toolkit::GlitterCore> makeGlitter() const override;
};

}  // namespace ru3::tolvanek
