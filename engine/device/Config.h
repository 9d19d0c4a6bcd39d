#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class SettingsSchema;
struct Setting;

// Settings under dotted keys ("device.maker", "ads.video.supported"), held to a table of the
// keys that exist (SettingsSchema): every value that comes in is checked against it, and a key
// without a value reads as the table's default, so each default is written once, in the table.
//
// File format, one setting per line:
//   # a comment (only at the start of a line, so values may contain '#')
//   key = value
//   key = "value with surrounding spaces kept"
// Blank lines are ignored, keys and values are trimmed, one pair of double quotes around a value
// is removed. Later loads and overrides replace earlier values.
class Config {
 public:
  // Settings with no table: every key is unknown, so nothing can be set or read.
  Config();
  explicit Config(std::shared_ptr<const SettingsSchema> schema);

  // Reads a file. On failure (missing, unreadable, a malformed line, a key the table does not
  // know, a value its setting does not take) nothing from that file is applied, false is
  // returned and *error (if given) says what and where.
  bool loadFile(const std::filesystem::path& file, std::string* error = nullptr);
  // Reads settings from text in the file format; origin names the source in error messages.
  bool loadText(const std::string& text, const std::string& origin, std::string* error = nullptr);
  // Applies one "KEY=VALUE" (the command line's --set), checked as a file's line is.
  bool applyOverride(const std::string& keyEqualsValue, std::string* error = nullptr);

  // Sets one value from code; a key or value the table refuses is a bug (std::invalid_argument).
  void set(const std::string& key, const std::string& value);
  // Whether the key has a value of its own (possibly empty), not just its default.
  bool has(const std::string& key) const;

  // Says where the program runs, once every file and override is in. Each setting with a default
  // for each run (Setting::runDefaults) whose value is missing or empty then takes this run's
  // as a value of its own, so that a recording of the run names it. Until this is called the
  // settings are a headless run's, as tests and tools start them.
  void resolveRunDefaults(bool window);

  // The value, else the table's default (for a setting with run defaults, also in place of an
  // empty value: this run's). Reading a key the table does not hold, or as a type
  // it is not, is a bug (std::logic_error).
  std::string getString(const std::string& key) const;
  bool getBool(const std::string& key) const;
  int getInt(const std::string& key) const;
  double getDouble(const std::string& key) const;
  // Every key that has a value of its own, sorted.
  std::vector<std::string> keys() const;
  // The table the settings are held to.
  const SettingsSchema& schema() const { return *schema_; }

  // The documented default configuration file below dataRoot (the source or install tree).
  static std::filesystem::path defaultFile(const std::filesystem::path& dataRoot);

 private:
  const Setting& setting(const std::string& key) const;
  std::string value(const Setting& s) const;

  std::shared_ptr<const SettingsSchema> schema_;
  std::map<std::string, std::string> values_;
  bool window_ = false;
};

}  // namespace engine
