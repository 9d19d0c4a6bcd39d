#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ColorTransform.h"

namespace engine {

// A named frame; several labels may share a frame and a name may appear more than once.
struct FrameLabel {
  std::string name;
  int frame = 1;
  bool operator==(const FrameLabel&) const = default;
};

// The look of a placed child from this frame on.
struct Keyframe {
  int frame = 1;
  double x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, alpha = 1;
  bool visible = true;
  std::optional<ColorTransform> color{};
  // Interpolate every value toward the next keyframe (a simple motion tween).
  bool tween = false;
};

// One child instance on a timeline: created when the playhead enters its frame range, the same
// instance while the playhead stays inside, removed when the playhead leaves.
struct Placement {
  std::string name{};    // instance name, may be empty
  std::string symbol{};  // class created through the class registry
  int depth = 0;         // stacking order among the timeline's children, low at the bottom
  int firstFrame = 1, lastFrame = 1;
  std::vector<Keyframe> keys{};  // ordered by frame; the first is at firstFrame
  // Set once when the child is created (unset: the class's own default).
  std::optional<bool> mouseEnabled{}, mouseChildren{};

  bool activeAt(int frame) const { return frame >= firstFrame && frame <= lastFrame; }
  // The child's look at a frame inside the range (interpolated between tweened keyframes).
  Keyframe lookAt(int frame) const;
};

// An authored timeline: its length, its labels in timeline order, its placed children.
struct Timeline {
  int totalFrames = 1;
  std::vector<FrameLabel> labels{};
  std::vector<Placement> placements{};
  // Frames that stop the playhead when it enters them (the authored stop() of a frame).
  std::vector<int> stops{};
  bool stopsAt(int frame) const {
    for (int f : stops)
      if (f == frame) return true;
    return false;
  }
};

}  // namespace engine
