/*
 * Holds settings as text and checks them against a schema on the way in, so that the typed getters
 * can parse them without handling bad text. Files, override strings and direct sets all end in one
 * map, where the latest value wins. Reads go through one lookup that falls back to the schema's
 * default, which can depend on whether the program runs in a window. That choice is fixed by
 * resolveRunDefaults, which belongs after loading.
 */
#include "engine/device/Config.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "engine/core/PlainFile.h"
#include "engine/device/SettingsSchema.h"

namespace engine {

namespace {

std::string trim(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  return s.substr(b, e - b);
}

// Needs two characters, so a lone quote stays as it is. Only the outer pair goes: ""a"" with
// doubled quotes becomes "a" with single ones.
std::string unquote(const std::string& v) {
  if (v.size() >= 2 && v.front() == '"' && v.back() == '"') return v.substr(1, v.size() - 2);
  return v;
}

bool validKey(const std::string& key) {
  if (key.empty()) return false;
  return std::all_of(key.begin(), key.end(),
                     [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '_' || c == '-'; });
}

// Splits "key = value" at the first '=' and checks it against the table; the error names what
// a valid line looks like or what the setting takes.
bool parsePair(const std::string& text, const SettingsSchema& schema, std::string& key, std::string& value,
               std::string& error) {
  // Only the first '=' divides, so a value may contain more: "a = b=c" gives key "a" and value
  // "b=c".
  size_t eq = text.find('=');
  if (eq == std::string::npos) {
    error = "expected KEY=VALUE, got '" + text + "'";
    return false;
  }
  key = trim(text.substr(0, eq));
  if (!validKey(key)) {
    error = "bad key '" + key + "' (use letters, digits and . _ -)";
    return false;
  }
  // Trimming comes first so that the quotes are the outermost characters; spaces inside them then
  // survive. Key and value are already filled in when the check fails, so callers must use them
  // only on true.
  value = unquote(trim(text.substr(eq + 1)));
  error = schema.check(key, value);
  return error.empty();
}

// Completes the getters' messages, as in "KEY takes a number, not true or false".
const char* typeName(SettingType type) {
  switch (type) {
    case SettingType::Bool: return "true or false";
    case SettingType::Int: return "a whole number";
    case SettingType::Number: return "a number";
    case SettingType::Text: return "text";
    case SettingType::Choice: return "a choice";
  }
  return "?";
}

}  // namespace

Config::Config() : Config(std::make_shared<const SettingsSchema>()) {}

Config::Config(std::shared_ptr<const SettingsSchema> schema) : schema_(std::move(schema)) {
  // A null table is replaced by an empty one, so schema_ can be dereferenced everywhere without a
  // test.
  if (!schema_) schema_ = std::make_shared<const SettingsSchema>();
}

bool Config::loadFile(const std::filesystem::path& file, std::string* error) {
  // Asked before opening, so that a folder or a device gets its own reason instead of a general
  // read error.
  if (std::string why = whyNotAPlainFile(file); !why.empty()) {
    if (error) *error = "cannot read config file: " + why;
    return false;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    if (error) *error = "cannot read config file " + file.string();
    return false;
  }
  // A pipe can be endless too: a configuration is a few lines, so a megabyte is plenty.
  constexpr std::streamsize kMaxBytes = 1 << 20;
  // The extra byte tells a file of exactly 1048576 bytes, which is accepted, from a longer one.
  std::string text(kMaxBytes + 1, '\0');
  in.read(text.data(), kMaxBytes + 1);
  // Only bad() counts as an error here, because a file shorter than the buffer also sets failbit.
  if (in.bad()) {
    if (error) *error = "cannot read config file " + file.string();
    return false;
  }
  text.resize(static_cast<size_t>(in.gcount()));
  if (static_cast<std::streamsize>(text.size()) > kMaxBytes) {
    if (error) *error = "cannot read config file " + file.string() + ": it is longer than a megabyte";
    return false;
  }
  return loadText(text, file.string(), error);
}

bool Config::loadText(const std::string& text, const std::string& origin, std::string* error) {
  // Parse everything first so a bad line leaves the configuration untouched.
  std::vector<std::pair<std::string, std::string>> parsed;
  // A byte-order mark some editors put first is no part of the first line.
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  std::istringstream lines(text.starts_with(kByteOrderMark) ? text.substr(kByteOrderMark.size()) : text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    // Blank lines and comments count too, so the number in an error matches what an editor shows.
    ++number;
    std::string t = trim(line);  // also drops a Windows '\r'
    if (t.empty() || t[0] == '#') continue;
    std::string key, value, why;
    if (!parsePair(t, *schema_, key, value, why)) {
      if (error) error->assign(origin).append(":").append(std::to_string(number)).append(": ").append(why);
      return false;
    }
    parsed.emplace_back(std::move(key), std::move(value));
  }
  // Applied in file order, so the last of several lines with the same key wins.
  for (auto& [k, v] : parsed) values_[k] = std::move(v);
  return true;
}

bool Config::applyOverride(const std::string& keyEqualsValue, std::string* error) {
  std::string key, value, why;
  if (!parsePair(keyEqualsValue, *schema_, key, value, why)) {
    if (error) *error = "--set " + keyEqualsValue + ": " + why;
    return false;
  }
  values_[key] = std::move(value);
  return true;
}

void Config::set(const std::string& key, const std::string& value) {
  if (std::string why = schema_->check(key, value); !why.empty()) throw std::invalid_argument(why);
  values_[key] = value;
}

bool Config::has(const std::string& key) const { return values_.count(key) != 0; }

void Config::resolveRunDefaults(bool window) {
  // Must be set before the loop, since value() picks each default by it.
  window_ = window;
  for (const Setting& s : schema_->settings())
    if (s.runDefaults) values_[s.key] = value(s);
}

const Setting& Config::setting(const std::string& key) const {
  const Setting* s = schema_->find(key);
  if (!s) throw std::logic_error("the settings table has no " + key + " to read");
  return *s;
}

std::string Config::value(const Setting& s) const {
  auto it = values_.find(s.key);
  // For a setting without run defaults an empty value is a real one and is returned as such; only
  // a missing entry brings in the default.
  if (it == values_.end() || (s.runDefaults && it->second.empty())) return s.defaultFor(window_);
  return it->second;
}

std::string Config::getString(const std::string& key) const { return value(setting(key)); }

// Every value was checked on its way in, so a typed read of the right type always parses.
bool Config::getBool(const std::string& key) const {
  const Setting& s = setting(key);
  // The type is tested before parsing because the result is dereferenced without a check.
  if (s.type != SettingType::Bool) throw std::logic_error(key + " takes " + typeName(s.type) + ", not true or false");
  return *SettingsSchema::parseBool(value(s));
}

int Config::getInt(const std::string& key) const {
  const Setting& s = setting(key);
  if (s.type != SettingType::Int) throw std::logic_error(key + " takes " + typeName(s.type) + ", not a whole number");
  return *SettingsSchema::parseInt(value(s));
}

double Config::getDouble(const std::string& key) const {
  const Setting& s = setting(key);
  // Whole numbers can be read as doubles as well, but getInt refuses a Number setting.
  if (s.type != SettingType::Number && s.type != SettingType::Int)
    throw std::logic_error(key + " takes " + typeName(s.type) + ", not a number");
  return *SettingsSchema::parseNumber(value(s));
}

std::vector<std::string> Config::keys() const {
  std::vector<std::string> out;
  out.reserve(values_.size());
  // The map's own order makes the list sorted; settings that merely have a default are left out.
  for (const auto& entry : values_) out.push_back(entry.first);
  return out;
}

std::filesystem::path Config::defaultFile(const std::filesystem::path& dataRoot) {
  return dataRoot / "config" / "toyphone.conf";
}

}  // namespace engine
