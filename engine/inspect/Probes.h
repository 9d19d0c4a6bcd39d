#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/inspect/Value.h"

namespace engine {

// The named values scripts read as @NAME ("sound.playing", "ads.video"). Whoever owns a piece
// of state registers a probe for it; each read calls the probe afresh.
class Probes {
 public:
  // Registers the probe for name (without the @), replacing any earlier one; an empty function
  // removes it.
  void setProbe(const std::string& name, std::function<Value()> probe);
  bool hasProbe(const std::string& name) const { return probes_.count(name) > 0; }
  // The probe's current value, or nothing when no probe has that name.
  std::optional<Value> read(const std::string& name) const;
  // Every registered name, sorted.
  std::vector<std::string> names() const;

 private:
  std::map<std::string, std::function<Value()>> probes_;
};

}  // namespace engine
