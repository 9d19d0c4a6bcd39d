#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/Settings.h"
#include "parent/FixedSettings.h"

namespace parent {
namespace {

namespace fs = std::filesystem;

// A setting is fixed by where its value comes from: the start's own (files, --set, switches)
// over everything, the system's file only where the user's file does not set it again.
TEST(FixedSettings, EachKeyIsFixedByWhereItsValueComesFrom) {
  fs::path dir = fs::temp_directory_path() / "fixed-settings-test";
  fs::remove_all(dir);
  fs::create_directories(dir);
  fs::path system = dir / "etc.conf", user = dir / "user.conf", extra = dir / "extra.conf";
  std::ofstream(system) << "# the school's\nads.enabled = false\nplay.limit = 30\ndial.hint = false\nkiosk = true\n";
  std::ofstream(user) << "play.limit = 45\n";
  std::ofstream(extra) << "kiosk = false\n";

  SettingSources sources;
  sources.systemFile = system;
  sources.userFile = user;
  sources.startFiles = {extra, dir / "missing.conf"};
  sources.overrides = {"dial.hint=true", "sound.music_volume=0.5", "no.such.key=1", "ads.enabled=maybe"};
  sources.switches = {"sound.muted"};
  FixedSettings fixed = fixedSettings(sources, app::settingsSchema());

  struct Case {
    const char* key;
    std::optional<FixedBy> by;
  };
  const Case cases[] = {
      {"ads.enabled", FixedBy::Administrator},   // the system's alone (a refused --set fixes nothing)
      {"play.limit", std::nullopt},              // the user's file sets it again
      {"dial.hint", FixedBy::StartUp},           // --set over the system's file
      {"kiosk", FixedBy::StartUp},               // a --config file over the system's file
      {"sound.music_volume", FixedBy::StartUp},  // --set alone
      {"sound.muted", FixedBy::StartUp},         // a switch
      {"links.enabled", std::nullopt},           // nobody's
  };
  for (const Case& c : cases) {
    auto at = fixed.find(c.key);
    EXPECT_EQ(at == fixed.end() ? std::nullopt : std::optional<FixedBy>(at->second), c.by) << c.key;
  }
  EXPECT_EQ(fixed.size(), 5u);

  // Without the household's files (headless) only the start fixes anything.
  SettingSources headless;
  headless.overrides = {"kiosk=true"};
  EXPECT_EQ(fixedSettings(headless, app::settingsSchema()), (FixedSettings{{"kiosk", FixedBy::StartUp}}));
  fs::remove_all(dir);
}

}  // namespace
}  // namespace parent
