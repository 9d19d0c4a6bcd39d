/*
 * Checks how Config reads settings from text and holds them to the table of a SettingsSchema. The
 * helper table() wraps Setting entries in a schema, values go in through loadText, loadFile,
 * applyOverride or set, and they come back through the typed getters, has and keys. CheckedConfig
 * gives its tests a fresh Config over one small table, so no value leaks from one test to another.
 * Bad user input comes back as false with a message, while misuse by calling code throws.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/device/Config.h"
#include "engine/device/SettingsSchema.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

fs::path writeTemp(const std::string& name, const std::string& text) {
  fs::path p = fs::path(testing::TempDir()) / name;
  // Binary mode writes the bytes as given, so no platform alters the line endings. The stream is a
  // temporary that closes at the end of this statement, so the file is complete before its path is
  // returned. A name used again overwrites the earlier file.
  std::ofstream(p, std::ios::binary) << text;
  return p;
}

std::shared_ptr<const SettingsSchema> table(std::vector<Setting> settings) {
  return std::make_shared<const SettingsSchema>(std::move(settings));
}

TEST(Config, ParsesCommentsQuotesAndSpacing) {
  std::vector<Setting> texts;
  // Every key has the default "def", which tells a key that was never set from one set to nothing.
  // "heading" is in the table although the text has it only in a comment, so reading it must give
  // the default.
  for (const char* key : {"maker", "display", "page", "empty", "quoted.empty", "windows", "half", "eq", "heading"})
    texts.push_back(Setting::text(key, "def", ""));
  Config c(table(texts));
  std::string error;
  ASSERT_TRUE(
      c.loadText("# heading\n"
                 "\n"
                 "   # indented comment\n"
                 "maker =   Acme Phones  \n"
                 "display=\"  overlay \"\n"
                 "page = https://example.com/a#b\n"
                 "empty =\n"
                 "quoted.empty = \"\"\n"
                 "windows = yes\r\n"
                 "half = \"open\n"
                 "eq = a=b\n",
                 "test", &error))
      << error;
  // Spaces around a bare value are dropped; the quotes in the next case keep them and are
  // themselves removed.
  EXPECT_EQ(c.getString("maker"), "Acme Phones");
  EXPECT_EQ(c.getString("display"), "  overlay ");
  // A # starts a comment only at the front of a line, after spaces at most; inside a value it is
  // kept.
  EXPECT_EQ(c.getString("page"), "https://example.com/a#b");
  // "empty =" counts as set: has is true and the default "def" no longer shows through.
  EXPECT_TRUE(c.has("empty"));
  EXPECT_EQ(c.getString("empty"), "");
  EXPECT_EQ(c.getString("quoted.empty"), "");
  // The line ended in \r\n, and the \r must not become part of the value.
  EXPECT_EQ(c.getString("windows"), "yes");
  // An opening quote with no partner is an ordinary character and stays.
  EXPECT_EQ(c.getString("half"), "\"open");
  // Only the first = splits the line, so a value may hold more of them.
  EXPECT_EQ(c.getString("eq"), "a=b");
  EXPECT_FALSE(c.has("heading"));
  EXPECT_EQ(c.getString("heading"), "def");
  // The keys come back in alphabetical order, not in the order of the text, and unset ones are
  // left out.
  EXPECT_EQ(c.keys(),
            (std::vector<std::string>{"display", "empty", "eq", "half", "maker", "page", "quoted.empty", "windows"}));
}

class CheckedConfig : public ::testing::Test {
 protected:
  CheckedConfig()
      : config(table({Setting::boolean("sound.muted", false, ""), Setting::boolean("ads.enabled", true, ""),
                      Setting::integer("x", 5, 0, 10, ""), Setting::number("ratio", 0.5, 0, 1, ""),
                      Setting::choice("mode", "", {"fast", "slow", ""}, ""), Setting::text("name", "anon", "")})) {}
  Config config;
};

TEST_F(CheckedConfig, UnsetKeysReadAsTheTablesDefaults) {
  EXPECT_FALSE(config.getBool("sound.muted"));
  EXPECT_TRUE(config.getBool("ads.enabled"));
  EXPECT_EQ(config.getInt("x"), 5);
  EXPECT_DOUBLE_EQ(config.getDouble("ratio"), 0.5);
  EXPECT_DOUBLE_EQ(config.getDouble("x"), 5.0);  // a whole number reads as a number too
  EXPECT_EQ(config.getString("mode"), "");
  EXPECT_EQ(config.getString("name"), "anon");
  EXPECT_FALSE(config.has("name"));
  EXPECT_TRUE(config.keys().empty());
}

TEST_F(CheckedConfig, LaterFilesAndOverridesWin) {
  fs::path a = writeTemp("config-a.conf", "sound.muted = false\nads.enabled = true\nx = 1\n");
  fs::path b = writeTemp("config-b.conf", "sound.muted = true\nx = 2\n");
  std::string error;
  ASSERT_TRUE(config.loadFile(a, &error)) << error;
  ASSERT_TRUE(config.loadFile(b, &error)) << error;
  ASSERT_TRUE(config.applyOverride("x=3", &error)) << error;
  // An override is parsed like a line of a file: outer spaces and quotes go, and "off" reads as
  // false.
  ASSERT_TRUE(config.applyOverride(" ads.enabled = \"off\" ", &error)) << error;
  EXPECT_TRUE(config.getBool("sound.muted"));
  EXPECT_FALSE(config.getBool("ads.enabled"));
  // The last write wins: x went 1, 2, 3. The second file does not name ads.enabled, so the first
  // file's value stood until the override.
  EXPECT_EQ(config.getInt("x"), 3);
  ASSERT_TRUE(config.loadFile(a, &error));  // reloading the first file takes its values back
  EXPECT_EQ(config.getInt("x"), 1);
}

TEST_F(CheckedConfig, AFileThatStartsWithAByteOrderMarkIsRead) {
  // Editors on some systems put one in front; it is not part of the first key.
  std::string error;
  ASSERT_TRUE(config.loadFile(writeTemp("bom.conf", "\xEF\xBB\xBFname = Bo\nx = 3\n"), &error)) << error;
  EXPECT_EQ(config.getString("name"), "Bo");
  EXPECT_EQ(config.getInt("x"), 3);
  // With the mark in front, the # must still count as the first character of its line, or the
  // comment would be refused as a bad setting.
  ASSERT_TRUE(config.loadFile(writeTemp("bom-comment.conf", "\xEF\xBB\xBF# settings\nx = 4\n"), &error)) << error;
  EXPECT_EQ(config.getInt("x"), 4);
  // Only at the very start: elsewhere it stays the invisible character it is.
  EXPECT_FALSE(config.loadText("x = 1\n\xEF\xBB\xBFname = Bo\n", "t", &error));
}

TEST_F(CheckedConfig, ErrorsSayWhereAndWhatAndApplyNothing) {
  // Most of the files below hold a good "x = 2" before their bad line. If x still reads 7
  // afterwards, a failed load applied nothing, not even the lines ahead of the error.
  config.set("x", "7");
  struct Case {
    const char* text;
    const char* says;
  };
  const Case cases[] = {
      {"# ok\nx = 2\njust words\n", ":3: expected KEY=VALUE, got 'just words'"},
      {"x = 2\n= value\n", ":2: bad key '' (use letters, digits and . _ -)"},
      {"x = 2\ntwo words = value\n", ":2: bad key 'two words' (use letters, digits and . _ -)"},
      {"x = 2\nsound.mutd = true\n", ":2: unknown setting sound.mutd; did you mean sound.muted (true or false)?"},
      {"x = 2\nads.enabled = maybe\n", ":2: ads.enabled takes true or false, not \"maybe\""},
      {"x = 11\n", ":1: x takes a whole number from 0 to 10, not \"11\""},
      {"x = 2\nmode = sideways\n", ":2: mode takes one of \"fast\", \"slow\" or nothing, not \"sideways\""},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.text);
    fs::path bad = writeTemp("config-bad.conf", k.text);
    std::string error;
    EXPECT_FALSE(config.loadFile(bad, &error));
    EXPECT_EQ(error, bad.string() + k.says);
    EXPECT_EQ(config.getInt("x"), 7);
  }

  std::string error;
  EXPECT_FALSE(config.loadFile(fs::path(testing::TempDir()) / "no-such-config.conf", &error));
  EXPECT_NE(error.find("no-such-config.conf"), std::string::npos) << error;

  for (const char* arg : {"sound.muted", "", "=true", " = x", "sound.muted=maybe", "sound.mute=true"}) {
    // Cleared so that the message for the previous argument cannot pass for this one's.
    error.clear();
    EXPECT_FALSE(config.applyOverride(arg, &error)) << arg;
    // rfind with position 0 matches only at the start, so this asks that the message begin with
    // the argument exactly as it was given.
    EXPECT_EQ(error.rfind(std::string("--set ") + arg + ": ", 0), 0u) << error;
  }
  EXPECT_FALSE(config.has("sound.muted"));
  EXPECT_FALSE(config.applyOverride("x", nullptr));  // no error string wanted: still refused
}

// set throws invalid_argument for an unknown key or a value outside its setting's type. The
// getters throw logic_error for a key not in the table or one of another type.
TEST_F(CheckedConfig, CodeThatMisusesATableIsStoppedAtOnce) {
  EXPECT_THROW(config.set("sound.mutd", "true"), std::invalid_argument);
  EXPECT_THROW(config.set("x", "eleven"), std::invalid_argument);
  EXPECT_THROW(config.getString("nowhere"), std::logic_error);
  EXPECT_THROW(config.getBool("x"), std::logic_error);
  // Widening goes one way: getDouble accepts a whole-number setting, but getInt refuses a
  // fractional one.
  EXPECT_THROW(config.getInt("ratio"), std::logic_error);
  EXPECT_THROW(config.getDouble("name"), std::logic_error);

  Config untabled;
  std::string error;
  EXPECT_FALSE(untabled.loadText("x = 1\n", "t", &error));
  EXPECT_EQ(error, "t:1: unknown setting x (no settings are known)");
  EXPECT_THROW(untabled.getString("x"), std::logic_error);
}

TEST(Config, RunDefaultsFillWhatIsLeftEmptyOnceTheRunIsKnown) {
  auto schema = table({Setting::boolean("gate", RunDefaults<bool>{.window = true, .headless = false}, ""),
                       Setting::choice("shown", RunDefaults<std::string>{.window = "overlay", .headless = "none"},
                                       {"overlay", "none"}, ""),
                       Setting::boolean("plain", false, "")});
  struct Case {
    const char* text;  // the file
    bool window;
    bool gate;
    const char* shown;
  };
  // A key written with nothing after the = is filled like one never mentioned. A value given in
  // the file beats the run's default: "gate = no" stays false in a window, where the default is
  // true.
  const Case cases[] = {
      {"", true, true, "overlay"},
      {"", false, false, "none"},
      {"gate =\nshown =\n", true, true, "overlay"},
      {"gate = no\nshown = overlay\n", true, false, "overlay"},
      {"gate = yes\n", false, true, "none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + (c.window ? " in a window" : " headless"));
    Config config(schema);
    ASSERT_TRUE(config.loadText(c.text, "test"));
    // Has to come after loading, since it fills only what the file left empty. "plain" has one
    // default for both kinds of run, so it is not written and stays out of keys().
    config.resolveRunDefaults(c.window);
    EXPECT_EQ(config.getBool("gate"), c.gate);
    EXPECT_EQ(config.getString("shown"), c.shown);
    // Written as values of their own, so that a recording of the run replays it anywhere.
    EXPECT_EQ(config.keys(), (std::vector<std::string>{"gate", "shown"}));
  }
  Config unresolved(schema);
  EXPECT_EQ(unresolved.getString("shown"), "none") << "until the run is known, a headless run's";
  EXPECT_FALSE(unresolved.getBool("gate"));
}

TEST(Config, DefaultFileIsBelowTheDataRoot) {
  EXPECT_EQ(Config::defaultFile("/data"), fs::path("/data") / "config" / "toyphone.conf");
}

}  // namespace
