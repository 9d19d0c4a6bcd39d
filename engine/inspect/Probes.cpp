/*
 * Keeps named callbacks in a sorted map and runs one per read; setProbe never stores an empty
 * function, so read can call whatever it finds without checking.
 */
#include "engine/inspect/Probes.h"

namespace engine {

void Probes::setProbe(const std::string& name, std::function<Value()> probe) {
  if (probe)
    probes_[name] = std::move(probe);
  else
    probes_.erase(name);
}

std::optional<Value> Probes::read(const std::string& name) const {
  auto it = probes_.find(name);
  if (it == probes_.end()) return std::nullopt;
  return it->second();
}

std::vector<std::string> Probes::names() const {
  std::vector<std::string> out;
  for (const auto& [name, probe] : probes_) out.push_back(name);
  return out;
}

}  // namespace engine
