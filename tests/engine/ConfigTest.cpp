#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/device/Config.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

fs::path writeTemp(const std::string& name, const std::string& text) {
  fs::path p = fs::path(testing::TempDir()) / name;
  std::ofstream(p, std::ios::binary) << text;
  return p;
}

TEST(Config, ParsesCommentsQuotesAndSpacing) {
  Config c;
  std::string error;
  ASSERT_TRUE(c.loadText("# heading\n"
                         "\n"
                         "   # indented comment\n"
                         "device.maker =   Acme Phones  \n"
                         "ads.display=\"  overlay \"\n"
                         "social.page = https://example.com/a#b\n"
                         "empty =\n"
                         "quoted.empty = \"\"\n"
                         "windows = yes\r\n"
                         "half = \"open\n"
                         "eq = a=b\n",
                         "test", &error))
      << error;
  EXPECT_EQ(c.getString("device.maker"), "Acme Phones");
  EXPECT_EQ(c.getString("ads.display"), "  overlay ");
  EXPECT_EQ(c.getString("social.page"), "https://example.com/a#b");
  EXPECT_TRUE(c.has("empty"));
  EXPECT_EQ(c.getString("empty", "def"), "");
  EXPECT_EQ(c.getString("quoted.empty", "def"), "");
  EXPECT_EQ(c.getString("windows"), "yes");
  EXPECT_EQ(c.getString("half"), "\"open");
  EXPECT_EQ(c.getString("eq"), "a=b");
  EXPECT_FALSE(c.has("heading"));
  EXPECT_EQ(c.getString("nothing", "def"), "def");
  EXPECT_EQ(c.keys(), (std::vector<std::string>{"ads.display", "device.maker", "empty", "eq", "half",
                                                "quoted.empty", "social.page", "windows"}));
}

TEST(Config, LaterFilesAndOverridesWin) {
  fs::path a = writeTemp("config-a.conf", "sound.muted = false\nads.enabled = true\nx = 1\n");
  fs::path b = writeTemp("config-b.conf", "sound.muted = true\nx = 2\n");
  Config c;
  std::string error;
  ASSERT_TRUE(c.loadFile(a, &error)) << error;
  ASSERT_TRUE(c.loadFile(b, &error)) << error;
  ASSERT_TRUE(c.applyOverride("x=3", &error)) << error;
  ASSERT_TRUE(c.applyOverride(" ads.enabled = \"off\" ", &error)) << error;
  EXPECT_TRUE(c.getBool("sound.muted"));
  EXPECT_FALSE(c.getBool("ads.enabled", true));
  EXPECT_EQ(c.getInt("x"), 3);
  ASSERT_TRUE(c.loadFile(a, &error));  // reloading the first file takes its values back
  EXPECT_EQ(c.getInt("x"), 1);
}

TEST(Config, ErrorsSayWhereAndApplyNothing) {
  Config c;
  c.set("x", "kept");
  std::string error;
  fs::path bad = writeTemp("config-bad.conf", "# ok\nx = changed\njust words\n");
  EXPECT_FALSE(c.loadFile(bad, &error));
  EXPECT_NE(error.find(bad.string() + ":3"), std::string::npos) << error;
  EXPECT_EQ(c.getString("x"), "kept");

  EXPECT_FALSE(c.loadText("= value\n", "t", &error));
  EXPECT_FALSE(c.loadText("two words = value\n", "t", &error));

  error.clear();
  EXPECT_FALSE(c.loadFile(fs::path(testing::TempDir()) / "no-such-config.conf", &error));
  EXPECT_NE(error.find("no-such-config.conf"), std::string::npos) << error;

  for (const char* arg : {"sound.muted", "", "=true", " = x"}) {
    error.clear();
    EXPECT_FALSE(c.applyOverride(arg, &error)) << arg;
    EXPECT_NE(error.find("--set"), std::string::npos) << error;
  }
  EXPECT_FALSE(c.has("sound.muted"));
  EXPECT_FALSE(c.applyOverride("x", nullptr));  // no error string wanted: still refused
}

TEST(Config, TypedReadsAcceptTheUsualFormsAndFallBackOtherwise) {
  struct Case {
    const char* value;
    int asBool;  // 1 true, 0 false, -1 falls back to the default
  };
  const Case cases[] = {{"true", 1}, {"TRUE", 1}, {"1", 1}, {"yes", 1}, {"On", 1},
                        {"false", 0}, {"False", 0}, {"0", 0}, {"no", 0}, {"OFF", 0},
                        {"", -1}, {"ture", -1}, {"2", -1}, {"y", -1}};
  for (const Case& k : cases) {
    Config c;
    c.set("b", k.value);
    bool want = k.asBool == -1 ? true : k.asBool == 1;
    bool wantWithOtherDefault = k.asBool == -1 ? false : k.asBool == 1;
    EXPECT_EQ(c.getBool("b", true), want) << k.value;
    EXPECT_EQ(c.getBool("b", false), wantWithOtherDefault) << k.value;
  }

  Config c;
  for (const char* v : {"42", "+42", "-7"}) {
    c.set("n", v);
    EXPECT_EQ(c.getInt("n", 99), std::atoi(v)) << v;
  }
  for (const char* v : {"", "4x", "4.5", "++4", "+-4", " ", "99999999999"}) {
    c.set("n", v);
    EXPECT_EQ(c.getInt("n", 99), 99) << v;
  }
  c.set("d", "2.5");
  EXPECT_DOUBLE_EQ(c.getDouble("d"), 2.5);
  c.set("d", "-1e3");
  EXPECT_DOUBLE_EQ(c.getDouble("d"), -1000.0);
  for (const char* v : {"", "abc", "1.5.2", "nan", "inf"}) {
    c.set("d", v);
    EXPECT_DOUBLE_EQ(c.getDouble("d", 7.0), 7.0) << v;
  }
  EXPECT_EQ(c.getInt("unset", 5), 5);
}

TEST(Config, DefaultFileLoadsAndDocumentsEveryKey) {
  fs::path file = Config::defaultFile(TOYPHONE_SOURCE_DIR);
  EXPECT_EQ(file, fs::path(TOYPHONE_SOURCE_DIR) / "config" / "toyphone.conf");
  Config c;
  std::string error;
  ASSERT_TRUE(c.loadFile(file, &error)) << error;
  std::vector<std::string> keys, banners;
  for (const auto& k : c.keys()) (k.rfind("promo.banner.", 0) == 0 ? banners : keys).push_back(k);
  EXPECT_EQ(keys, (std::vector<std::string>{
                      "ads.display", "ads.enabled", "ads.fullscreen.app_id", "ads.fullscreen.unit_id",
                      "ads.video.app_id", "ads.video.available", "ads.video.completes", "ads.video.supported",
                      "ads.video.zone_id", "device.maker", "social.page", "sound.muted", "store.android.id",
                      "store.ios.host", "store.ios.id", "view.accelerated", "view.turn_games"}));
  EXPECT_EQ(banners.size(), 20u);  // one address per banner
  EXPECT_EQ(c.getString("device.maker", "x"), "");
  EXPECT_EQ(c.getString("ads.display", "x"), "");
  EXPECT_TRUE(c.getBool("view.turn_games"));
  EXPECT_TRUE(c.getBool("ads.video.completes"));
  EXPECT_FALSE(c.getBool("sound.muted", true));
  EXPECT_EQ(c.getString("store.android.id"), "com.example.toyphone");

  // Each setting follows its own comment line.
  std::ifstream in(file);
  std::string line, previous;
  while (std::getline(in, line)) {
    if (!line.empty() && line[0] != '#') {
      EXPECT_EQ(previous.rfind("# ", 0), 0u) << line;
    }
    previous = line;
  }
}

}  // namespace
