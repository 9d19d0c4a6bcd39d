/*
 * Hands goTo runs to a shared TimelineRun, while stop and play end the run and then walk the tree
 * of nested clips.
 */
#include "toolkit/ru/timeline/TimelineControl.h"

namespace ru::tolvanek {

TimelineControl::TimelineControl(std::shared_ptr<engine::MovieClip> clip)
    : run_(std::make_shared<toolkit::TimelineRun>(std::move(clip))) {}

void TimelineControl::goTo(const FrameTarget& target, uint32_t speed, ArrivalCallback callback) {
  run_->start(target, speed, std::move(callback));
}

void TimelineControl::stop() { _controlAnimationFunc(false); }

void TimelineControl::play() { _controlAnimationFunc(true); }

void TimelineControl::_controlAnimationFunc(bool playing) {
  // The run must end first, or its next step would call gotoAndStop on a clip just set playing. If
  // the clip is gone, ending the run is all that happens.
  run_->stopListening();
  if (auto clip = run_->clip()) _recursiveControlAnimationFunc(*clip, playing);
}

void TimelineControl::_recursiveControlAnimationFunc(engine::MovieClip& clip, bool playing) {
  if (playing)
    clip.play();
  else
    clip.stop();
  // A copy: nothing here changes the tree, but a child's failure must not end the walk.
  auto children = clip.children();
  for (const auto& child : children) {
    try {
      if (auto nested = std::dynamic_pointer_cast<engine::MovieClip>(child))
        _recursiveControlAnimationFunc(*nested, playing);
    } catch (...) {
    }
  }
}

}  // namespace ru::tolvanek
