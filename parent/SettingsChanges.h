#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "parent/FixedSettings.h"
#include "parent/SettingsFile.h"

namespace engine {
class Config;
}  // namespace engine

namespace parent {

// The changes a parent makes to the running phone's settings: each is checked against the
// settings table, saved at once into the user's settings file (when the run has one) and then
// takes effect. A setting fixed for the run (FixedSettings) stays as it is.
class SettingsChanges {
 public:
  // file: the user's settings file; empty keeps changes for this run only (headless).
  SettingsChanges(engine::Config& settings, std::filesystem::path file, FixedSettings fixed);

  // Whether key is fixed for this run, and by what.
  bool fixed(const std::string& key) const { return fixed_.count(key) > 0; }
  std::optional<FixedBy> fixedBy(const std::string& key) const;
  // Sets key to value. Returns false, with *error saying why, for a fixed key, a value the
  // table refuses or a file that cannot be written; the setting then keeps its value.
  bool change(const std::string& key, const std::string& value, std::string* error = nullptr);
  const engine::Config& settings() const { return settings_; }
  const std::filesystem::path& file() const { return file_.path(); }

 private:
  engine::Config& settings_;
  SettingsFile file_;
  FixedSettings fixed_;
};

}  // namespace parent
