#pragma once
#include <cstdint>
#include <memory>

#include "engine/display/MovieClip.h"
#include "toolkit/common/timeline/TimelineRun.h"

namespace ru3::tolvanek {

using toolkit::ArrivalCallback;
using toolkit::FrameTarget;

// Drives one clip's timeline to a frame or label, one step per display frame, and calls back on
// arrival (the workout game's version: one run, started by the constructor). The run goes on
// when the object is dropped; nothing can cancel it.
class TimelineControl {
 public:
  // Binds to clip and starts the run toward target at once (nothing happens when the clip
  // already stands on the target).
  TimelineControl(std::shared_ptr<engine::MovieClip> clip, const FrameTarget& target, uint32_t speed = 1,
                  ArrivalCallback callback = {});

  // Whether the run is still going.
  bool running() const { return run_->running(); }

 private:
  std::shared_ptr<toolkit::TimelineRun> run_;
};

}  // namespace ru3::tolvanek
