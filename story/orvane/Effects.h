#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/display/DisplayObject.h"
#include "engine/events/Connection.h"

namespace story::orvane {

// A pulsing glow on one object at a time. The glow's size and direction belong to this object,
// so a later glow continues the pulse where the last one stopped.
class Effects {
 public:
  Effects();
  // Adds the glow to the object's own filters and pulses it every frame.
  void pulseGlow_fnc(const std::shared_ptr<engine::DisplayObject>& obj, uint32_t color = 0xFFFFCC);
  // Stops the pulse and gives the object back the filters it had before.
  void removePulseGlow_fnc(const std::shared_ptr<engine::DisplayObject>& obj);
  // Stops pulsing, leaving the filters as they stand (the scene is over).
  void stop() { pulse_.disconnect(); }

  std::weak_ptr<engine::DisplayObject> object;
  bool glowTrigger = false;  // shrinking (true) or growing
  engine::GlowFilter GlowStart;
  std::vector<engine::Filter> filtersArray;

 private:
  void pulse();
  engine::Connection pulse_;
};

}  // namespace story::orvane
