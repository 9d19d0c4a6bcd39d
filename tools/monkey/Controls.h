#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {
class DisplayObject;
class Stage;
}  // namespace engine

namespace monkey {

// A control a child could press now: an object that listens to presses, shown (it and every
// container above it visible and not transparent) and reachable (a press at `at` goes to it or
// to something inside it, not to whatever covers it).
struct Control {
  std::shared_ptr<engine::DisplayObject> object;
  engine::Point at;
};

// Every such control on the stage, found by what is shown and listening, not by name, so that
// screens and games that land later are reached as well.
std::vector<Control> visibleControls(engine::Stage& stage);

// A point where a press would reach object, or nothing when it is covered or off the stage.
std::optional<engine::Point> reachablePoint(engine::Stage& stage, engine::DisplayObject& object);

}  // namespace monkey
