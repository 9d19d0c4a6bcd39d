#include "toolkit/common/timeline/FrameTarget.h"

#include <charconv>
#include <cmath>

namespace toolkit {

uint32_t FrameTarget::resolve(const std::vector<engine::FrameLabel>& labels) const {
  if (const double* n = std::get_if<double>(&value_)) {
    if (*n >= 0 && *n <= 4294967295.0 && std::floor(*n) == *n) return static_cast<uint32_t>(*n);
  }
  // Everything else is a label; a later pair of the same name wins over an earlier one.
  const std::string name = text();
  uint32_t frame = 0;
  for (const auto& l : labels)
    if (l.name == name) frame = static_cast<uint32_t>(l.frame);
  return frame;
}

std::string FrameTarget::text() const {
  if (const std::string* s = std::get_if<std::string>(&value_)) return *s;
  double n = std::get<double>(value_);
  if (std::isnan(n)) return "NaN";
  if (std::isinf(n)) return n > 0 ? "Infinity" : "-Infinity";
  // The shortest text that reads back as the same number, as a script would print it.
  char buf[32];
  auto res = std::to_chars(buf, buf + sizeof buf, n);
  return std::string(buf, res.ptr);
}

std::optional<std::string> labelOfFrame(const std::vector<engine::FrameLabel>& labels, uint32_t frame) {
  std::optional<std::string> found;
  for (const auto& l : labels)
    if (l.frame >= 0 && static_cast<uint32_t>(l.frame) == frame) found = l.name;
  return found;
}

}  // namespace toolkit
