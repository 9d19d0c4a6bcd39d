#pragma once
#include <cstdint>
#include <memory>

#include "engine/display/DisplayObject.h"

namespace toolkit {

// Makes a display object pulse (dim and grow, then brighten and shrink back) to draw the eye,
// until it is pressed or has blinked `limit` times. The same in both toolkit versions.
//
// The effect keeps itself alive while it blinks (its timer and its press listener hold it), so
// callers need not keep the object; copies share one effect. It holds its target weakly: a
// target that goes away ends the effect at the next tick.
class BlinkEffect {
 public:
  // target blinks between minAlpha..maxAlpha and minScale..maxScale times its present scale,
  // halfCycle seconds each way; startNow begins at once.
  explicit BlinkEffect(const std::shared_ptr<engine::DisplayObject>& target, uint32_t limit = 4294967295u,
                       bool startNow = true, double halfCycle = 0.5, double minAlpha = 0.5, double maxAlpha = 1,
                       double minScale = 1, double maxScale = 1.1);

  // Starts blinking, with the blink count back at 0.
  void begin();
  // Stops blinking and brings the target back to full alpha and its base scale.
  void end();
  // Whether it is blinking.
  bool blinking() const;

  // The target; a new one ends the effect on the old and begins on the new (with the scale
  // bounds computed at construction).
  std::shared_ptr<engine::DisplayObject> displayObject() const;
  void setDisplayObject(const std::shared_ptr<engine::DisplayObject>& target);

 private:
  class State;
  std::shared_ptr<State> state_;
};

}  // namespace toolkit
