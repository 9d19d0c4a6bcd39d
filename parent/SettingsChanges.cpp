#include "parent/SettingsChanges.h"

#include "engine/device/Config.h"
#include "engine/device/SettingsSchema.h"

namespace parent {

SettingsChanges::SettingsChanges(engine::Config& settings, std::filesystem::path file, FixedSettings fixed)
    : settings_(settings), file_(std::move(file)), fixed_(std::move(fixed)) {}

std::optional<FixedBy> SettingsChanges::fixedBy(const std::string& key) const {
  auto at = fixed_.find(key);
  if (at == fixed_.end()) return std::nullopt;
  return at->second;
}

bool SettingsChanges::change(const std::string& key, const std::string& value, std::string* error) {
  if (fixed(key)) {
    if (error) *error = key + " is fixed for this household and cannot be changed here";
    return false;
  }
  if (std::string why = settings_.schema().check(key, value); !why.empty()) {
    if (error) *error = why;
    return false;
  }
  // Saved before it takes effect: a change the file did not take would be lost at the next start.
  if (!file_.path().empty() && !file_.write(key, value, error)) return false;
  settings_.set(key, value);
  return true;
}

}  // namespace parent
