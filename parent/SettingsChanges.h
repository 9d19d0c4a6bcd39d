#pragma once
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "parent/SettingsFile.h"

namespace engine {
class Config;
class SettingsSchema;
}  // namespace engine

namespace parent {

// The changes a parent makes to the running phone's settings: each is checked against the
// settings table, saved at once into the user's settings file (when the run has one) and then
// takes effect. A setting the household fixed (in the system's file or on the command line)
// stays as it is.
class SettingsChanges {
 public:
  // file: the user's settings file; empty keeps changes for this run only (headless).
  SettingsChanges(engine::Config& settings, std::filesystem::path file, std::set<std::string> fixed);

  // Whether key is fixed for this run.
  bool fixed(const std::string& key) const { return fixed_.count(key) > 0; }
  // Sets key to value. Returns false, with *error saying why, for a fixed key, a value the
  // table refuses or a file that cannot be written; the setting then keeps its value.
  bool change(const std::string& key, const std::string& value, std::string* error = nullptr);
  const engine::Config& settings() const { return settings_; }
  const std::filesystem::path& file() const { return file_.path(); }

  // The keys set by files (the system's) and by "KEY=VALUE" overrides (the command line's),
  // held to schema; a file that is missing or will not read sets none.
  static std::set<std::string> keysSetIn(const std::vector<std::filesystem::path>& files,
                                         const std::vector<std::string>& overrides,
                                         std::shared_ptr<const engine::SettingsSchema> schema);

 private:
  engine::Config& settings_;
  SettingsFile file_;
  std::set<std::string> fixed_;
};

}  // namespace parent
