/*
 * Checks settings and their values against one table, and words the complaint when a check fails.
 * The factories store a default as text, the way a file would hold it, so defaults and user input
 * go through the same accepts(). The SettingsSchema constructor runs that test over the whole
 * table, and check() later runs it on one key and value. Both take the wording of a refusal from
 * expects(), so a change to what accepts() allows needs the matching change there.
 */
#include "engine/device/SettingsSchema.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <unordered_set>
#include <utility>

namespace engine {

namespace {

// The whole text must be one number; a single leading '+' is allowed, as people write it.
template <class T>
bool parseEntireText(const std::string& v, T& out) {
  const char* b = v.data();
  const char* e = v.data() + v.size();
  // from_chars takes no leading '+' itself, so it is stepped over here. The sign test after it
  // matters: without it "+-5" would be read as -5.
  if (b != e && *b == '+') {
    ++b;
    if (b != e && (*b == '+' || *b == '-')) return false;
  }
  if (b == e) return false;
  auto [end, ec] = std::from_chars(b, e, out);
  // from_chars stops at the first character it cannot use, so "12px" parses as 12 with end at the
  // 'p'; comparing end with e refuses it. A number too large for T is reported through ec.
  return ec == std::errc() && end == e;
}

std::string shortest(double v) {
  char buf[32];
  // Without a precision, to_chars writes the fewest digits that read back as the same double: 0.1
  // gives "0.1", where to_string gives "0.100000".
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return ec == std::errc() ? std::string(buf, end) : std::to_string(v);
}

// An infinite bound is left unsaid. The leading space lets expects() append the result directly,
// as in "a number from 0 to 1".
std::string range(double min, double max) {
  bool low = std::isfinite(min), high = std::isfinite(max);
  if (low && high) return " from " + shortest(min) + " to " + shortest(max);
  if (low) return " of at least " + shortest(min);
  if (high) return " of at most " + shortest(max);
  return "";
}

std::string quoted(const std::string& s) { return "\"" + s + "\""; }

// "a", "a or b", "one of a, b or c".
std::string oneOf(const std::vector<std::string>& items) {
  std::string out = items.size() > 2 ? "one of " : "";
  for (size_t i = 0; i < items.size(); ++i) out += (i == 0 ? "" : i + 1 == items.size() ? " or " : ", ") + items[i];
  return out;
}

Setting byRun(Setting s, std::string window, std::string headless) {
  // The plain default has to go: an empty defaultValue beside runDefaults is how a setting says
  // that its default depends on the run.
  s.defaultValue.clear();
  s.runDefaults = RunDefaults<std::string>{std::move(window), std::move(headless)};
  return s;
}

// Edits between a and b: insertions, deletions, replacements and swaps of two neighbours.
size_t editDistance(const std::string& a, const std::string& b) {
  // d[i][j] is the number of edits that turn the first i letters of a into the first j of b. Row
  // and column 0 are pure insertions and deletions, and the answer ends up in the last cell.
  std::vector<std::vector<size_t>> d(a.size() + 1, std::vector<size_t>(b.size() + 1));
  for (size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
  for (size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    for (size_t j = 1; j <= b.size(); ++j) {
      size_t cost = a[i - 1] == b[j - 1] ? 0 : 1;
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
      // The swap case: for "prot" and "port" at i = j = 3 the letters cross over, so the cost is
      // d[1][1] + 1 = 1 instead of two replacements.
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
    }
  }
  return d[a.size()][b.size()];
}

}  // namespace

Setting Setting::boolean(std::string key, bool def, std::string doc) {
  // The values are positional and follow the order of Setting's members, so moving or inserting a
  // member means changing the factories too. The last {} leaves runDefaults unset.
  return {std::move(key), SettingType::Bool, def ? "true" : "false", -INFINITY, INFINITY, {}, std::move(doc), {}};
}

Setting Setting::integer(std::string key, int def, int min, int max, std::string doc) {
  return {std::move(key), SettingType::Int, std::to_string(def), double(min), double(max), {}, std::move(doc), {}};
}

Setting Setting::number(std::string key, double def, double min, double max, std::string doc) {
  return {std::move(key), SettingType::Number, shortest(def), min, max, {}, std::move(doc), {}};
}

Setting Setting::text(std::string key, std::string def, std::string doc) {
  return {std::move(key), SettingType::Text, std::move(def), -INFINITY, INFINITY, {}, std::move(doc), {}};
}

Setting Setting::choice(std::string key, std::string def, std::vector<std::string> choices, std::string doc) {
  return {std::move(key), SettingType::Choice, std::move(def), -INFINITY,
          INFINITY,       std::move(choices),  std::move(doc), {}};
}

Setting Setting::boolean(std::string key, RunDefaults<bool> def, std::string doc) {
  return byRun(boolean(std::move(key), def.headless, std::move(doc)), def.window ? "true" : "false",
               def.headless ? "true" : "false");
}

Setting Setting::integer(std::string key, RunDefaults<int> def, int min, int max, std::string doc) {
  return byRun(integer(std::move(key), def.headless, min, max, std::move(doc)), std::to_string(def.window),
               std::to_string(def.headless));
}

Setting Setting::text(std::string key, RunDefaults<std::string> def, std::string doc) {
  // The arguments are evaluated in no fixed order, so text() may see def.headless already moved
  // from. That makes no difference, because byRun() clears the default text() stored.
  return byRun(text(std::move(key), def.headless, std::move(doc)), std::move(def.window), std::move(def.headless));
}

Setting Setting::choice(std::string key, RunDefaults<std::string> def, std::vector<std::string> choices,
                        std::string doc) {
  return byRun(choice(std::move(key), def.headless, std::move(choices), std::move(doc)), std::move(def.window),
               std::move(def.headless));
}

const std::string& Setting::defaultFor(bool window) const {
  if (!runDefaults) return defaultValue;
  return window ? runDefaults->window : runDefaults->headless;
}

std::string Setting::expects() const {
  // An empty value of a setting with run defaults is the run's default.
  const bool orNothing = runDefaults.has_value();
  switch (type) {
    case SettingType::Bool: return orNothing ? "true, false or nothing" : "true or false";
    case SettingType::Int: return "a whole number" + range(min, max) + (orNothing ? ", or nothing" : "");
    case SettingType::Number: return "a number" + range(min, max) + (orNothing ? ", or nothing" : "");
    case SettingType::Text: return "any text";
    case SettingType::Choice: {
      std::vector<std::string> items;
      for (const auto& c : choices)
        if (!c.empty()) items.push_back(quoted(c));
      // An empty choice was skipped above and is named here once, as a word: "", "a" and "b" read
      // as one of "a", "b" or nothing.
      if (orNothing || std::find(choices.begin(), choices.end(), "") != choices.end()) items.push_back("nothing");
      return oneOf(items);
    }
  }
  return "";
}

bool Setting::accepts(const std::string& value) const {
  // Must come before the parsers, which refuse an empty value.
  if (runDefaults && value.empty()) return true;
  switch (type) {
    case SettingType::Bool: return SettingsSchema::parseBool(value).has_value();
    case SettingType::Int: {
      auto n = SettingsSchema::parseInt(value);
      // The bounds are inclusive and held as doubles, so the int is converted for the comparison.
      return n && *n >= min && *n <= max;
    }
    case SettingType::Number: {
      auto n = SettingsSchema::parseNumber(value);
      return n && *n >= min && *n <= max;
    }
    case SettingType::Text: return true;
    case SettingType::Choice: return std::find(choices.begin(), choices.end(), value) != choices.end();
  }
  return false;
}

SettingsSchema::SettingsSchema(std::vector<Setting> settings) : settings_(std::move(settings)) {
  std::unordered_set<std::string> seen;
  for (const Setting& s : settings_) {
    if (!seen.insert(s.key).second) throw std::logic_error("the setting " + s.key + " is in the table twice");
    // A setting without run defaults gives the same default both times round; one with them has
    // its window and headless defaults tested in turn.
    for (bool window : {true, false}) {
      const std::string& def = s.defaultFor(window);
      // accepts() lets an empty value through when there are run defaults, so an empty run default
      // needs its own test: it would stand for itself.
      if (!s.accepts(def) || (s.runDefaults && def.empty()))
        throw std::logic_error(std::string("the ") + (s.runDefaults ? window ? "window's " : "headless " : "") +
                               "default of " + s.key + " is " + quoted(def) + ", but it takes " + s.expects());
    }
  }
}

const Setting* SettingsSchema::find(const std::string& key) const {
  auto it = std::find_if(settings_.begin(), settings_.end(), [&](const Setting& s) { return s.key == key; });
  // The pointer leads into settings_, so it must not outlive the schema.
  return it == settings_.end() ? nullptr : &*it;
}

std::string SettingsSchema::check(const std::string& key, const std::string& value) const {
  if (const Setting* s = find(key))
    return s->accepts(value) ? "" : key + " takes " + s->expects() + ", not " + quoted(value);
  if (settings_.empty()) return "unknown setting " + key + " (no settings are known)";
  // A key with half its letters wrong is no misspelling of the nearest one: naming it misleads.
  std::string nearest = nearestKey(key);
  // The limit grows with the key: a 3-letter key may be 2 edits away, a 12-letter one 6.
  if (editDistance(key, nearest) > std::max<size_t>(2, key.size() / 2))
    return "unknown setting " + key + " (no known setting is spelt like it)";
  // The table is not empty here, so nearest is one of its keys and find() cannot return nullptr.
  return "unknown setting " + key + "; did you mean " + nearest + " (" + find(nearest)->expects() + ")?";
}

std::string SettingsSchema::nearestKey(const std::string& key) const {
  std::string best;
  size_t bestDistance = SIZE_MAX;
  for (const Setting& s : settings_) {
    size_t d = editDistance(key, s.key);
    // The strict comparison leaves a tie with the key that comes first in the table.
    if (d < bestDistance) bestDistance = d, best = s.key;
  }
  return best;
}

std::optional<bool> SettingsSchema::parseBool(const std::string& value) {
  std::string v = value;
  // The lambda takes unsigned char because tolower is undefined for negative values, which a plain
  // char may hold for non-ASCII bytes.
  std::transform(v.begin(), v.end(), v.begin(), [](unsigned char c) { return std::tolower(c); });
  if (v == "true" || v == "1" || v == "yes" || v == "on") return true;
  if (v == "false" || v == "0" || v == "no" || v == "off") return false;
  return std::nullopt;
}

std::optional<int> SettingsSchema::parseInt(const std::string& value) {
  int out = 0;
  if (!parseEntireText(value, out)) return std::nullopt;
  return out;
}

std::optional<double> SettingsSchema::parseNumber(const std::string& value) {
  double out = 0;
  // from_chars also reads "inf" and "nan", hence the isfinite test.
  if (!parseEntireText(value, out) || !std::isfinite(out)) return std::nullopt;
  return out;
}

}  // namespace engine
