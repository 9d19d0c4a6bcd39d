#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/display/MovieClip.h"
#include "engine/events/EventDispatcher.h"
#include "toolkit/common/timeline/FrameTarget.h"

namespace toolkit {

// Called when a run reaches its target: the frame reached and the label on it (if any).
using ArrivalCallback = std::function<void(uint32_t frame, const std::optional<std::string>& label)>;

// The stepping rules both timeline controllers share: one run at a time from the clip's frame
// to a target, one step per display frame of the clip, then the arrival callback.
//
// While a run is active the clip's enter-frame listener holds this object, so a run goes on
// when nobody else keeps the controller, and the object is let go when the run ends. The clip
// is only referred to, never owned (the enter-frame broadcast keeps a listening clip alive).
class TimelineRun : public std::enable_shared_from_this<TimelineRun> {
 public:
  explicit TimelineRun(const std::shared_ptr<engine::MovieClip>& clip);
  ~TimelineRun();

  // Starts a run toward target (replacing one in progress), unless the clip already stands
  // there; a callback replaces the kept one only when it is given.
  void start(const FrameTarget& target, uint32_t speed, ArrivalCallback callback);
  // Ends a run in progress without calling back.
  void stopListening();
  // Ends a run in progress without calling back, then stops or plays the clip tree.
  void _controlAnimationFunc(bool playing);
  bool running() const { return listener_.connected(); }

  std::shared_ptr<engine::MovieClip> clip() const { return clip_.lock(); }
  uint32_t targetFrame() const { return targetFrame_; }
  uint32_t currentFrame() const { return currentFrame_; }
  int32_t direction() const { return direction_; }
  uint32_t speed() const { return speed_; }

 private:
  void listen();
  // Stops or plays clip, then each child that is a clip, depth first; other children and what
  // they hold are left alone.
  static void _recursiveControlAnimationFunc(engine::MovieClip& clip, bool playing);
  // One step of the run (the clip's display-frame tick).
  void onEnterFrames();
  // The frame a label or frame number names on the clip.
  uint32_t returnNumFrame(const FrameTarget& target) const;
  // The label standing on a frame of the clip.
  std::optional<std::string> returnLabelFrame(uint32_t frame) const;

  std::weak_ptr<engine::MovieClip> clip_;
  uint32_t targetFrame_ = 0;
  uint32_t currentFrame_ = 0;
  int32_t direction_ = 1;
  uint32_t speed_ = 1;
  ArrivalCallback func_ = [](uint32_t, const std::optional<std::string>&) {};
  engine::Connection listener_;
};

}  // namespace toolkit
