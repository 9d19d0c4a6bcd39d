#pragma once
#include <cstdint>
#include <memory>

#include "engine/display/MovieClip.h"
#include "toolkit/common/timeline/TimelineRun.h"

namespace ru::tolvanek {

using toolkit::ArrivalCallback;
using toolkit::FrameTarget;

// Drives one clip's timeline to a frame or label, one step per display frame, and calls back on
// arrival (the shopping game's version: runs are started with goTo and can be cancelled).
// A running controller keeps going after its owner drops it; copies share one controller.
class TimelineControl {
 public:
  // Binds the controller to clip; starts nothing.
  explicit TimelineControl(std::shared_ptr<engine::MovieClip> clip);

  // Starts a run toward target at speed frames per step, replacing a run in progress; without
  // a callback the one given to an earlier run is called on arrival. (The classic `goto`.)
  void goTo(const FrameTarget& target, uint32_t speed = 1, ArrivalCallback callback = {});
  // Ends a run without calling back, then stops the clip and every clip nested in clips.
  void stop();
  // Ends a run without calling back, then plays the clip and every clip nested in clips.
  void play();

  // Whether a run is active.
  bool running() const { return run_->running(); }

 private:
  // Ends the run, then stops or plays the clip tree.
  void _controlAnimationFunc(bool playing);
  // Stops or plays clip, then each child that is a clip, depth first; other children and what
  // they hold are left alone.
  static void _recursiveControlAnimationFunc(engine::MovieClip& clip, bool playing);

  std::shared_ptr<toolkit::TimelineRun> run_;
};

}  // namespace ru::tolvanek
