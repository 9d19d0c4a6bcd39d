#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/display/Timeline.h"

namespace toolkit {

// Where a timeline run goes: a frame number or a label name. A number that is not a whole
// number from 0 to 4294967295 (-1, 2.5) stands for the label written as that number.
class FrameTarget {
 public:
  FrameTarget(double frame) : value_(frame) {}
  FrameTarget(int frame) : value_(static_cast<double>(frame)) {}
  FrameTarget(unsigned frame) : value_(static_cast<double>(frame)) {}
  FrameTarget(std::string label) : value_(std::move(label)) {}
  FrameTarget(const char* label) : value_(std::string(label)) {}

  // The frame this target names on a clip with these labels: the frame number itself, or the
  // frame of the last label of that name, or 0 when there is no such label.
  uint32_t resolve(const std::vector<engine::FrameLabel>& labels) const;
  // The target as label text ("5", "-1", "2.5", "end").
  std::string text() const;

 private:
  std::variant<double, std::string> value_;
};

// The last label standing on frame in the list, or nothing.
std::optional<std::string> labelOfFrame(const std::vector<engine::FrameLabel>& labels, uint32_t frame);

}  // namespace toolkit
