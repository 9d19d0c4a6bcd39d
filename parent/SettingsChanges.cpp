#include "parent/SettingsChanges.h"

#include "engine/device/Config.h"
#include "engine/device/SettingsSchema.h"

namespace parent {

SettingsChanges::SettingsChanges(engine::Config& settings, std::filesystem::path file, std::set<std::string> fixed)
    : settings_(settings), file_(std::move(file)), fixed_(std::move(fixed)) {}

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

std::set<std::string> SettingsChanges::keysSetIn(const std::vector<std::filesystem::path>& files,
                                                 const std::vector<std::string>& overrides,
                                                 std::shared_ptr<const engine::SettingsSchema> schema) {
  std::set<std::string> keys;
  for (const auto& f : files) {
    engine::Config one(schema);
    std::error_code ec;
    if (std::filesystem::exists(f, ec) && one.loadFile(f))
      for (const auto& k : one.keys()) keys.insert(k);
  }
  for (const auto& o : overrides) {
    engine::Config one(schema);
    if (one.applyOverride(o))
      for (const auto& k : one.keys()) keys.insert(k);
  }
  return keys;
}

}  // namespace parent
