#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace engine {

// Configuration values under dotted keys ("device.maker", "ads.video.supported").
//
// File format, one setting per line:
//   # a comment (only at the start of a line, so values may contain '#')
//   key = value
//   key = "value with surrounding spaces kept"
// Blank lines are ignored, keys and values are trimmed, one pair of double quotes around a value
// is removed. Later loads and overrides replace earlier values.
class Config {
 public:
  // Reads a file. On failure (missing, unreadable, a malformed line) nothing from that file is
  // applied, false is returned and *error (if given) says what and where.
  bool loadFile(const std::filesystem::path& file, std::string* error = nullptr);
  // Reads settings from text in the file format; origin names the source in error messages.
  bool loadText(const std::string& text, const std::string& origin, std::string* error = nullptr);
  // Applies one "KEY=VALUE" (the command line's --set); false without an '=' or a key.
  bool applyOverride(const std::string& keyEqualsValue, std::string* error = nullptr);

  // Sets one value.
  void set(const std::string& key, const std::string& value);
  // Whether the key has a value (possibly empty).
  bool has(const std::string& key) const;

  // The value, or def when the key is not set.
  std::string getString(const std::string& key, const std::string& def = "") const;
  // true/false, 1/0, yes/no, on/off in any case; def when unset, empty or anything else.
  bool getBool(const std::string& key, bool def = false) const;
  // A whole decimal number; def when unset or not a number.
  int getInt(const std::string& key, int def = 0) const;
  // A decimal number; def when unset or not a number.
  double getDouble(const std::string& key, double def = 0.0) const;
  // Every key that has a value, sorted.
  std::vector<std::string> keys() const;

  // The documented default configuration file below dataRoot (the source or install tree).
  static std::filesystem::path defaultFile(const std::filesystem::path& dataRoot);

 private:
  std::map<std::string, std::string> values_;
};

}  // namespace engine
