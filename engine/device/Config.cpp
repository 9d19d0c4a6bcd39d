#include "engine/device/Config.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>
#include <utility>

namespace engine {

namespace {

std::string trim(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  return s.substr(b, e - b);
}

std::string unquote(const std::string& v) {
  if (v.size() >= 2 && v.front() == '"' && v.back() == '"') return v.substr(1, v.size() - 2);
  return v;
}

bool validKey(const std::string& key) {
  if (key.empty()) return false;
  return std::all_of(key.begin(), key.end(), [](unsigned char c) {
    return std::isalnum(c) || c == '.' || c == '_' || c == '-';
  });
}

// Splits "key = value" at the first '='; the error names what a valid line looks like.
bool parsePair(const std::string& text, std::string& key, std::string& value, std::string& error) {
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
  value = unquote(trim(text.substr(eq + 1)));
  return true;
}

// The whole text must be one number; a single leading '+' is allowed, as people write it.
template <class T>
bool parseNumber(const std::string& v, T& out) {
  const char* b = v.data();
  const char* e = v.data() + v.size();
  if (b != e && *b == '+') {
    ++b;
    if (b != e && (*b == '+' || *b == '-')) return false;
  }
  if (b == e) return false;
  auto [end, ec] = std::from_chars(b, e, out);
  return ec == std::errc() && end == e;
}

}  // namespace

bool Config::loadFile(const std::filesystem::path& file, std::string* error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    if (error) *error = "cannot read config file " + file.string();
    return false;
  }
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    if (error) *error = "cannot read config file " + file.string();
    return false;
  }
  return loadText(text, file.string(), error);
}

bool Config::loadText(const std::string& text, const std::string& origin, std::string* error) {
  // Parse everything first so a bad line leaves the configuration untouched.
  std::vector<std::pair<std::string, std::string>> parsed;
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    std::string t = trim(line);  // also drops a Windows '\r'
    if (t.empty() || t[0] == '#') continue;
    std::string key, value, why;
    if (!parsePair(t, key, value, why)) {
      if (error) *error = origin + ":" + std::to_string(number) + ": " + why;
      return false;
    }
    parsed.emplace_back(std::move(key), std::move(value));
  }
  for (auto& [k, v] : parsed) values_[k] = std::move(v);
  return true;
}

bool Config::applyOverride(const std::string& keyEqualsValue, std::string* error) {
  std::string key, value, why;
  if (!parsePair(keyEqualsValue, key, value, why)) {
    if (error) *error = "--set: " + why;
    return false;
  }
  values_[key] = std::move(value);
  return true;
}

void Config::set(const std::string& key, const std::string& value) { values_[key] = value; }

bool Config::has(const std::string& key) const { return values_.count(key) != 0; }

std::string Config::getString(const std::string& key, const std::string& def) const {
  auto it = values_.find(key);
  return it == values_.end() ? def : it->second;
}

bool Config::getBool(const std::string& key, bool def) const {
  auto it = values_.find(key);
  if (it == values_.end()) return def;
  std::string v = it->second;
  std::transform(v.begin(), v.end(), v.begin(), [](unsigned char c) { return std::tolower(c); });
  if (v == "true" || v == "1" || v == "yes" || v == "on") return true;
  if (v == "false" || v == "0" || v == "no" || v == "off") return false;
  return def;
}

int Config::getInt(const std::string& key, int def) const {
  auto it = values_.find(key);
  int out = 0;
  return it != values_.end() && parseNumber(it->second, out) ? out : def;
}

double Config::getDouble(const std::string& key, double def) const {
  auto it = values_.find(key);
  double out = 0;
  return it != values_.end() && parseNumber(it->second, out) && std::isfinite(out) ? out : def;
}

std::vector<std::string> Config::keys() const {
  std::vector<std::string> out;
  out.reserve(values_.size());
  for (const auto& entry : values_) out.push_back(entry.first);
  return out;
}

std::filesystem::path Config::defaultFile(const std::filesystem::path& dataRoot) {
  return dataRoot / "config" / "toyphone.conf";
}

}  // namespace engine
