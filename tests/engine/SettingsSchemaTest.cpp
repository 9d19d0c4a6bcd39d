/*
 * Checks the table of settings from single values up to the whole schema. A Setting is built by a
 * factory for its type and decides which texts it accepts and how it describes them.
 * SettingsSchema gathers settings, refuses contradictory ones when constructed, and builds its
 * error messages from those descriptions and the nearest known key.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/device/SettingsSchema.h"

using namespace engine;

namespace {

TEST(SettingsSchema, EachTypeAcceptsItsFormsAndNothingElse) {
  // Arguments run key, default, then limits or options, with a last text left empty here. The
  // limits are inclusive: count accepts both -3 and 10 and refuses -4 and 11.
  const Setting flag = Setting::boolean("b", false, "");
  const Setting count = Setting::integer("i", 5, -3, 10, "");
  const Setting share = Setting::number("n", 0.5, 0, 1, "");
  const Setting mode = Setting::choice("c", "", {"fast", "slow", ""}, "");
  const Setting strict = Setting::choice("s", "on", {"on", "off"}, "");
  const Setting name = Setting::text("t", "", "");
  // An empty value of a setting with run defaults stands for the run's default.
  const Setting gate = Setting::boolean("g", RunDefaults<bool>{.window = true, .headless = false}, "");
  const Setting shown =
      Setting::choice("d", RunDefaults<std::string>{.window = "overlay", .headless = "none"}, {"overlay", "none"}, "");
  // Holds the setting by reference, so the settings above must outlive the table.
  struct Case {
    const Setting& setting;
    std::vector<const char*> accepted, refused;
  };
  // The whole text has to parse: 4x, 1.5.2 and a leading space are refused, and a number may carry
  // one sign but not two. 99999999999 is too large for a 32-bit int and must be refused, not
  // wrapped into range. nan needs its own care, since it compares false with both limits. Booleans
  // ignore case, while choices match exactly.
  const Case cases[] = {
      {flag, {"true", "TRUE", "1", "yes", "On", "false", "False", "0", "no", "OFF"}, {"", "ture", "2", "y", " true"}},
      {count, {"10", "+7", "-3", "0"}, {"", "11", "-4", "4x", "4.5", "++4", "+-4", " ", "99999999999"}},
      {share, {"0", "1", "0.25", "+0.5", "1e-1"}, {"", "abc", "1.5.2", "nan", "inf", "-0.1", "1.01"}},
      {mode, {"fast", "slow", ""}, {"Fast", "medium", " fast"}},
      {strict, {"on", "off"}, {"", "maybe"}},
      {name, {"", "anything at all", "#x=y"}, {}},
      {gate, {"", "true", "no"}, {"maybe", " "}},
      {shown, {"", "none", "overlay"}, {"sideways", "None"}},
  };
  for (const Case& k : cases) {
    for (const char* v : k.accepted) EXPECT_TRUE(k.setting.accepts(v)) << k.setting.key << " = " << v;
    for (const char* v : k.refused) EXPECT_FALSE(k.setting.accepts(v)) << k.setting.key << " = " << v;
  }
  EXPECT_EQ(SettingsSchema::parseBool("Yes"), true);
  EXPECT_EQ(SettingsSchema::parseInt("+42"), 42);
  EXPECT_EQ(SettingsSchema::parseNumber("-1e3"), -1000.0);
}

TEST(SettingsSchema, SaysWhatEachSettingTakes) {
  struct Case {
    Setting setting;
    const char* expects;
  };
  // The wording follows the limits and options: an infinite upper limit turns the range into "at
  // least", and two plain options are joined by "or" without "one of". "Nothing" is offered where
  // empty is itself an option or where the setting has run defaults.
  const Case cases[] = {
      {Setting::boolean("b", true, ""), "true or false"},
      {Setting::integer("i", 750, 400, 4000, ""), "a whole number from 400 to 4000"},
      {Setting::number("n", 0.5, 0, 1, ""), "a number from 0 to 1"},
      {Setting::number("n", 2, 0.5, INFINITY, ""), "a number of at least 0.5"},
      {Setting::text("t", "", ""), "any text"},
      {Setting::choice("c", "", {"overlay", "none", ""}, ""), "one of \"overlay\", \"none\" or nothing"},
      {Setting::choice("c", "a", {"a", "b"}, ""), "\"a\" or \"b\""},
      {Setting::boolean("b", RunDefaults<bool>{.window = true, .headless = false}, ""), "true, false or nothing"},
      {Setting::integer("i", RunDefaults<int>{.window = 2, .headless = 1}, 1, 9, ""),
       "a whole number from 1 to 9, or nothing"},
      {Setting::choice("c", RunDefaults<std::string>{.window = "a", .headless = "b"}, {"a", "b"}, ""),
       "one of \"a\", \"b\" or nothing"},
  };
  for (const Case& k : cases) EXPECT_EQ(k.setting.expects(), k.expects);
}

TEST(SettingsSchema, ChecksNameTheKeyWhatItTakesAndTheNearestKnownKey) {
  // Two keys one letter apart make the suggestion a real choice between close candidates.
  SettingsSchema schema({Setting::boolean("ads.enabled", true, ""), Setting::boolean("ads.unabled", true, ""),
                         Setting::text("social.page", "", ""), Setting::integer("view.height", 750, 400, 4000, "")});
  // An empty answer means the value is fine; otherwise the answer is the message to show.
  EXPECT_EQ(schema.check("ads.enabled", "off"), "");
  EXPECT_EQ(schema.check("ads.enabled", "maybe"), "ads.enabled takes true or false, not \"maybe\"");
  EXPECT_EQ(schema.check("view.height", "5000"), "view.height takes a whole number from 400 to 4000, not \"5000\"");
  // Two letters swapped are one edit, nearer than one letter changed in the other key's two.
  EXPECT_EQ(schema.check("ads.enabeld", "true"),
            "unknown setting ads.enabeld; did you mean ads.enabled (true or false)?");
  // Resembling no key closely enough, zzz gets no suggestion rather than a misleading one.
  EXPECT_EQ(schema.check("zzz", "1"), "unknown setting zzz (no known setting is spelt like it)");
  EXPECT_EQ(schema.nearestKey("socialpage"), "social.page");
  EXPECT_EQ(schema.nearestKey("view.hieght"), "view.height");
  // With no keys to compare, the answer is an empty string, not an error.
  EXPECT_EQ(SettingsSchema().nearestKey("anything"), "");
  // Stops the test here if the key is missing, because the next line dereferences the result.
  ASSERT_TRUE(schema.find("social.page"));
  EXPECT_EQ(schema.find("social.page")->type, SettingType::Text);
  EXPECT_EQ(schema.find("nowhere"), nullptr);
}

TEST(SettingsSchema, RefusesATableThatContradictsItself) {
  // A key may appear once only, even if the second entry has another type.
  EXPECT_THROW(SettingsSchema({Setting::text("a", "", ""), Setting::boolean("a", true, "")}), std::logic_error);
  // A default must pass its own limits, and 10 lies below 400.
  EXPECT_THROW(SettingsSchema({Setting::integer("h", 10, 400, 4000, "")}), std::logic_error);
  // The empty default is not among the options; the earlier choice with an empty default lists ""
  // as one.
  EXPECT_THROW(SettingsSchema({Setting::choice("c", "", {"a", "b"}, "")}), std::logic_error);
  // Both run defaults are checked: "a" is an option, but the headless "c" is not.
  EXPECT_THROW(
      SettingsSchema({Setting::choice("c", RunDefaults<std::string>{.window = "a", .headless = "c"}, {"a", "b"}, "")}),
      std::logic_error);
  // An empty run default would read as "not given" for ever.
  EXPECT_THROW(SettingsSchema({Setting::text("t", RunDefaults<std::string>{.window = "", .headless = "a"}, "")}),
               std::logic_error);
}

}  // namespace
