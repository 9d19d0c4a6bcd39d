#pragma once
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// What kind of value a setting takes.
enum class SettingType { Bool, Int, Number, Text, Choice };

// A default that depends on where the program runs: in a window, or headless.
template <class T>
struct RunDefaults {
  T window;
  T headless;
};

// One setting: its dotted key, what it takes, its default (written as in a file) and one line
// saying what it does.
//
// A setting may have a default for each place the program runs instead of one: its table
// default is then empty, an empty value stands for "this run's default", and the settings
// read the run's (Config::resolveRunDefaults), so code never sees the empty value.
struct Setting {
  std::string key;
  SettingType type = SettingType::Text;
  std::string defaultValue;
  double min = -std::numeric_limits<double>::infinity();  // Int and Number
  double max = std::numeric_limits<double>::infinity();
  std::vector<std::string> choices;  // Choice; "" among them allows an empty value
  std::string doc;
  std::optional<RunDefaults<std::string>> runDefaults;  // written as in a file

  static Setting boolean(std::string key, bool def, std::string doc);
  static Setting integer(std::string key, int def, int min, int max, std::string doc);
  static Setting number(std::string key, double def, double min, double max, std::string doc);
  static Setting text(std::string key, std::string def, std::string doc);
  static Setting choice(std::string key, std::string def, std::vector<std::string> choices, std::string doc);
  // The same with a default for each place the program runs.
  static Setting boolean(std::string key, RunDefaults<bool> def, std::string doc);
  static Setting integer(std::string key, RunDefaults<int> def, int min, int max, std::string doc);
  static Setting text(std::string key, RunDefaults<std::string> def, std::string doc);
  static Setting choice(std::string key, RunDefaults<std::string> def, std::vector<std::string> choices,
                        std::string doc);

  // The default of a run in a window or headless: the run's own where the setting has one.
  const std::string& defaultFor(bool window) const;

  // What a value must be, as a message ends: "true or false", "a whole number from 0 to 9".
  std::string expects() const;
  // Whether value is a value of this setting.
  bool accepts(const std::string& value) const;
};

// The table every setting of a program is checked against: which keys exist, what each takes
// and its default. The program writes the table; the engine knows no key of its own.
class SettingsSchema {
 public:
  // Refuses (std::logic_error) a key twice or a default its own setting does not accept (a
  // run's default must be a value of its own, not empty).
  explicit SettingsSchema(std::vector<Setting> settings = {});

  // The setting of key, or nullptr.
  const Setting* find(const std::string& key) const;
  // Every setting, in the table's order.
  const std::vector<Setting>& settings() const { return settings_; }
  // Empty when key = value is a valid setting; otherwise what is wrong, naming the key, what
  // it takes and, for an unknown key, the nearest known one when it is a likely misspelling.
  std::string check(const std::string& key, const std::string& value) const;
  // The known key fewest edits away from key (a swap of two neighbours counts as one); empty
  // when the table is empty.
  std::string nearestKey(const std::string& key) const;

  // The accepted forms: true/false, 1/0, yes/no, on/off in any case.
  static std::optional<bool> parseBool(const std::string& value);
  // A whole decimal number (one leading '+' allowed), nothing else around it.
  static std::optional<int> parseInt(const std::string& value);
  // A finite decimal number (one leading '+' allowed), nothing else around it.
  static std::optional<double> parseNumber(const std::string& value);

 private:
  std::vector<Setting> settings_;
};

}  // namespace engine
