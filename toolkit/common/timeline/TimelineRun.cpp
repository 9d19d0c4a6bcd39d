#include "toolkit/common/timeline/TimelineRun.h"

#include <algorithm>
#include <stdexcept>

#include "engine/events/Event.h"

namespace toolkit {

TimelineRun::TimelineRun(const std::shared_ptr<engine::MovieClip>& clip) : clip_(clip) {}

TimelineRun::~TimelineRun() = default;

uint32_t TimelineRun::returnNumFrame(const FrameTarget& target) const {
  auto clip = clip_.lock();
  return clip ? target.resolve(clip->currentLabels()) : 0;
}

std::optional<std::string> TimelineRun::returnLabelFrame(uint32_t frame) const {
  auto clip = clip_.lock();
  return clip ? labelOfFrame(clip->currentLabels(), frame) : std::nullopt;
}

void TimelineRun::start(const FrameTarget& target, uint32_t speed, ArrivalCallback callback) {
  auto clip = clip_.lock();
  if (!clip) return;
  const auto shown = static_cast<uint32_t>(clip->currentFrame());
  const uint32_t frame = returnNumFrame(target);
  // Already there: no run, no callback, and a run in progress goes on exactly as it was.
  if (shown == frame) return;
  currentFrame_ = shown;
  targetFrame_ = frame;
  direction_ = targetFrame_ > currentFrame_ ? 1 : -1;
  speed_ = speed;
  if (callback) func_ = std::move(callback);
  // Off and on again, so a run in progress is replaced and the handler is never there twice.
  stopListening();
  listen();
}

void TimelineRun::listen() {
  auto clip = clip_.lock();
  if (!clip) return;
  // The listener owns this object for as long as the run lasts.
  listener_ = clip->addEventListener(engine::Event::ENTER_FRAME,
                                     [self = shared_from_this()](engine::Event&) { self->onEnterFrames(); });
}

void TimelineRun::stopListening() { listener_.disconnect(); }

void TimelineRun::_controlAnimationFunc(bool playing) {
  stopListening();
  if (auto clip = clip_.lock()) _recursiveControlAnimationFunc(*clip, playing);
}

void TimelineRun::_recursiveControlAnimationFunc(engine::MovieClip& clip, bool playing) {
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

void TimelineRun::onEnterFrames() {
  // Keep this object while the step runs: ending the run drops the listener that owns it.
  auto keep = shared_from_this();
  try {
    int64_t next = static_cast<int64_t>(currentFrame_) + static_cast<int64_t>(direction_) * speed_;
    if ((direction_ < 0 && next <= targetFrame_) || (direction_ > 0 && next >= targetFrame_)) {
      next = targetFrame_;
      // The callback sees the previous step's frame still on show; the clip moves last.
      func_(targetFrame_, returnLabelFrame(targetFrame_));
      // Listening ends after the callback, so a goto made inside it starts no new run.
      stopListening();
    }
    currentFrame_ = static_cast<uint32_t>(next);
    auto clip = clip_.lock();
    if (!clip) throw std::runtime_error("the driven clip is gone");
    clip->gotoAndStop(static_cast<int>(std::min<int64_t>(next, INT32_MAX)));
  } catch (...) {
    // A failing step ends the run without a word; the rest of the step is skipped.
    stopListening();
  }
}

}  // namespace toolkit
