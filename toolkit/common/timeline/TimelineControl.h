#pragma once
#include <cstdint>
#include <memory>

#include "engine/display/MovieClip.h"
#include "toolkit/common/timeline/TimelineRun.h"

namespace toolkit {

// How a timeline controller is used.
enum class ControllerUse {
  // Bound to its clip, started with goTo as often as needed, and cancelled by stop or play,
  // which also stop or play every clip nested in clips: the shopping game holds its finale's
  // controller and stops it when the game leaves the screen.
  Reusable,
  // The constructor starts the one run and nothing can cancel it: the workout game fires a run
  // and forgets the controller.
  OneShot,
};

// Where the two timeline controllers differ.
struct TimelineOptions {
  ControllerUse use = ControllerUse::Reusable;
};

// Drives one clip's timeline to a frame or label, one step per display frame, and calls back on
// arrival. A running controller keeps going after its owner drops it; copies share one
// controller.
template <const TimelineOptions& Options>
class TimelineControl {
  static constexpr bool kReusable = Options.use == ControllerUse::Reusable;

 public:
  // Binds the controller to clip; starts nothing.
  explicit TimelineControl(const std::shared_ptr<engine::MovieClip>& clip) requires kReusable
      : run_(std::make_shared<TimelineRun>(clip)) {}
  // Binds to clip and starts the run toward target at once (nothing happens when the clip
  // already stands on the target).
  TimelineControl(const std::shared_ptr<engine::MovieClip>& clip, const FrameTarget& target, uint32_t speed = 1,
                  ArrivalCallback callback = {}) requires(!kReusable)
      : run_(std::make_shared<TimelineRun>(clip)) {
    run_->start(target, speed, std::move(callback));
  }

  // Starts a run toward target at speed frames per step, replacing a run in progress; without
  // a callback the one given to an earlier run is called on arrival.
  void goTo(const FrameTarget& target, uint32_t speed = 1, ArrivalCallback callback = {}) requires kReusable {
    run_->start(target, speed, std::move(callback));
  }
  // Ends a run without calling back, then stops the clip and every clip nested in clips.
  void stop() requires kReusable { run_->_controlAnimationFunc(false); }
  // Ends a run without calling back, then plays the clip and every clip nested in clips.
  void play() requires kReusable { run_->_controlAnimationFunc(true); }

  // Whether a run is active.
  bool running() const { return run_->running(); }

 private:
  std::shared_ptr<TimelineRun> run_;
};

}  // namespace toolkit
