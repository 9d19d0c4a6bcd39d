/*
 * Checks the steps of a start in the order a start needs them: loadConfiguration lays files and
 * options over the defaults, engineOptions turns the result into what the engine is built from,
 * and applySettings acts on the built engine. Most tests write small configuration files into a
 * folder of their own and tell by the value which layer won. Some change environment variables,
 * which belong to the whole process and so affect any later test that reads them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "app/Settings.h"
#include "app/Startup.h"
#include "engine/device/Config.h"
#include "engine/device/Device.h"
#include "engine/sound/SoundMixer.h"
#include "parent/SettingsChanges.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// A data folder of our own: config/toyphone.conf and no art, with the app's settings table.
class StartupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs running side by side apart. Tests within one process
    // share the path, so TearDown has to remove it.
    dir_ = fs::temp_directory_path() / ("toyphone-startup-" + std::to_string(::getpid()));
    fs::create_directories(dir_ / "config");
    write(dir_ / "config" / "toyphone.conf", "device.maker = base\nsocial.page = base\nstore.ios.id = base\n");
  }
  void TearDown() override { fs::remove_all(dir_); }
  // Opening the stream empties the file first, so a second write to the same path replaces its
  // text.
  static void write(const fs::path& file, const std::string& text) { std::ofstream(file) << text; }

  fs::path dir_;
};

TEST_F(StartupTest, DefaultFileThenConfigFilesThenSets) {
  write(dir_ / "extra.conf", "social.page = extra\nstore.ios.id = extra\n");
  CommandLine cmd;
  cmd.configFiles = {(dir_ / "extra.conf").string()};
  // store.ios.id is set in all three layers and must end as "set"; store.ios.host is in no file,
  // so an override needs no earlier line to replace.
  cmd.overrides = {"store.ios.id=set", "store.ios.host=new"};
  engine::Config config = defaultSettings();
  std::string error;
  ASSERT_TRUE(loadConfiguration(cmd, dir_, config, &error)) << error;
  EXPECT_EQ(config.getString("device.maker"), "base");
  EXPECT_EQ(config.getString("social.page"), "extra");
  EXPECT_EQ(config.getString("store.ios.id"), "set");
  EXPECT_EQ(config.getString("store.ios.host"), "new");
  EXPECT_FALSE(config.getBool("sound.muted"));

  cmd.mute = true;  // --mute is sound.muted=true, over every file and --set
  // The contradicting override is added on purpose: --mute has to win even over a --set that says
  // false.
  cmd.overrides.push_back("sound.muted=false");
  ASSERT_TRUE(loadConfiguration(cmd, dir_, config, &error)) << error;
  EXPECT_TRUE(config.getBool("sound.muted"));
}

TEST_F(StartupTest, HouseholdFilesComeAfterTheDefaultAndBeforeConfigAndSet) {
  fs::path system = dir_ / "etc.conf", user = dir_ / "user.conf", extra = dir_ / "extra.conf";
  // Each layer sets one key fewer than the layer before it, so every key ends with the name of the
  // last layer that set it: device.maker stays at system, and only store.ios.host gets as far as
  // set.
  write(system, "device.maker = system\nsocial.page = system\nstore.ios.id = system\nstore.ios.host = system\n");
  write(user, "social.page = user\nstore.ios.id = user\nstore.ios.host = user\n");
  write(extra, "store.ios.id = extra\nstore.ios.host = extra\n");
  CommandLine cmd;
  cmd.configFiles = {extra.string()};
  cmd.overrides = {"store.ios.host=set"};
  cmd.kiosk = true;
  cmd.lockfile = false;
  engine::Config config = defaultSettings();
  std::string error;
  // The absent file stands in the middle of the list, which shows that the user's file after it is
  // still read.
  ASSERT_TRUE(loadConfiguration(cmd, dir_, config, &error, {system, dir_ / "absent.conf", user})) << error;
  EXPECT_EQ(config.getString("device.maker"), "system");
  EXPECT_EQ(config.getString("social.page"), "user");
  EXPECT_EQ(config.getString("store.ios.id"), "extra");
  EXPECT_EQ(config.getString("store.ios.host"), "set");
  // The command line's own switches arrive as settings too; noquit was not given and stays false.
  EXPECT_TRUE(config.getBool("kiosk"));
  EXPECT_FALSE(config.getBool("lockfile"));
  EXPECT_FALSE(config.getBool("noquit"));

  // A household file that is there but wrong stops the start, named with the line at fault; a
  // missing one never does.
  for (const fs::path& wrong : {system, user}) {
    write(wrong, "# the household's own\nkiosk = sometimes\n");
    EXPECT_FALSE(loadConfiguration(cmd, dir_, config, &error, {system, user}));
    EXPECT_NE(error.find(wrong.string() + ":2: "), std::string::npos) << error;
    // Emptied again so that in the next round the user's file is the only wrong one. An empty file
    // is a valid one.
    write(wrong, "");
  }
}

TEST(HouseholdConfigFiles, SystemThenTheUsersByXdgConfigHome) {
  const char* savedXdg = std::getenv("XDG_CONFIG_HOME");
  // The text is copied because setenv may invalidate the pointer from getenv. After that savedXdg
  // only tells whether the variable was set, since unset and empty are restored differently.
  std::string saved = savedXdg ? savedXdg : "";
  ::setenv("XDG_CONFIG_HOME", "/home/kid/.cfg", 1);
  EXPECT_EQ(householdConfigFiles(),
            (std::vector<fs::path>{"/etc/toyphone/toyphone.conf", "/home/kid/.cfg/toyphone/toyphone.conf"}));
  ::setenv("XDG_CONFIG_HOME", "relative/is/ignored", 1);
  ::setenv("HOME", std::getenv("HOME") ? std::getenv("HOME") : "/root", 1);
  // A relative XDG_CONFIG_HOME is passed over for .config under HOME. HOME was given a value just
  // above if it had none, as a path cannot be built from a null pointer.
  EXPECT_EQ(householdConfigFiles().back(), fs::path(std::getenv("HOME")) / ".config" / "toyphone" / "toyphone.conf");
  if (savedXdg)
    ::setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
  else
    ::unsetenv("XDG_CONFIG_HOME");
}

// What the parent's screen saves goes into the user's own file, with the lines a person wrote,
// and is what the next start reads.
TEST_F(StartupTest, SettingsSavedFromTheParentsScreenAreTheNextStartsSettings) {
  fs::path system = dir_ / "etc.conf", user = dir_ / "user.conf";
  write(user, "# our family's phone\nsound.muted = false\n");
  CommandLine cmd;
  engine::Config running = defaultSettings();
  std::string error;
  ASSERT_TRUE(loadConfiguration(cmd, dir_, running, &error, {system, user})) << error;
  // One change replaces a line that the user's file already has, the other names a key that is not
  // in it yet.
  parent::SettingsChanges changes(running, user, {});
  ASSERT_TRUE(changes.change("sound.muted", "true", &error)) << error;
  ASSERT_TRUE(changes.change("dial.hint", "false", &error)) << error;

  // A fresh configuration, so the changed values can only have come from the saved file.
  engine::Config next = defaultSettings();
  ASSERT_TRUE(loadConfiguration(cmd, dir_, next, &error, {system, user})) << error;
  EXPECT_TRUE(next.getBool("sound.muted"));
  EXPECT_FALSE(next.getBool("dial.hint"));
  // The comment must still be the first line, so saving may not write the file anew from the
  // settings alone.
  std::ifstream in(user);
  std::string first;
  std::getline(in, first);
  EXPECT_EQ(first, "# our family's phone");
}

TEST_F(StartupTest, MissingFilesAreErrorsThatNameThem) {
  engine::Config config = defaultSettings();
  std::string error;
  CommandLine cmd;
  cmd.configFiles = {(dir_ / "absent.conf").string()};
  EXPECT_FALSE(loadConfiguration(cmd, dir_, config, &error));
  EXPECT_NE(error.find("absent.conf"), std::string::npos) << error;

  // Here the default file itself is missing, which points to a wrong data folder, so the message
  // names the variable that sets it.
  EXPECT_FALSE(loadConfiguration(CommandLine{}, dir_ / "nowhere", config, &error));
  EXPECT_NE(error.find("TOYPHONE_DATA"), std::string::npos) << error;

  write(dir_ / "config" / "toyphone.conf", "ads.enabled = maybe\n");  // there, but wrong: no hint
  EXPECT_FALSE(loadConfiguration(CommandLine{}, dir_, config, &error));
  EXPECT_EQ(error.find("TOYPHONE_DATA"), std::string::npos) << error;
}

TEST_F(StartupTest, EngineOptionsForHeadlessAndWindowRuns) {
  engine::Config config = defaultSettings();
  CommandLine cmd;
  engine::EngineOptions headless = engineOptions(cmd, config, dir_, false);
  EXPECT_TRUE(headless.storeRoot.empty()) << "headless runs keep the store in memory";
  EXPECT_EQ(headless.seed, 1u);
  EXPECT_TRUE(headless.artRoot.empty()) << "no art folder, no art";
  EXPECT_EQ(headless.soundRoot, fs::path(TOYPHONE_BUILD_DIR) / "sounds");

  // A store folder set outright holds for both kinds of run, so even the headless one no longer
  // keeps its store in memory.
  config.set("store.directory", (dir_ / "saves").string());
  cmd.seed = 7;
  // artRoot was empty while this folder did not exist; now that it does, both runs must name it.
  fs::create_directories(dir_ / "art");
  for (bool window : {false, true}) {
    engine::EngineOptions o = engineOptions(cmd, config, dir_, window);
    EXPECT_EQ(o.storeRoot, dir_ / "saves");
    EXPECT_EQ(o.seed, 7u);
    EXPECT_EQ(o.artRoot, dir_ / "art");
    EXPECT_EQ(o.config.getString("store.directory"), (dir_ / "saves").string()) << "the settings go along";
  }
}

TEST_F(StartupTest, WindowRunsUseTheUsersDataFolder) {
  ::setenv("XDG_DATA_HOME", (dir_ / "xdg").c_str(), 1);
  // store.directory is not set here, so the window run falls back to a toyphone folder under
  // XDG_DATA_HOME.
  engine::EngineOptions o = engineOptions(CommandLine{}, defaultSettings(), dir_, true);
  ::unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(o.storeRoot, dir_ / "xdg" / "toyphone");
}

TEST_F(StartupTest, TheEngineTakesTheSettingsAndAppliesMakerAndMute) {
  engine::Config config = defaultSettings();
  config.set("device.maker", "Acme");
  config.set("sound.muted", "true");
  engine::Engine engine(engineOptions(CommandLine{}, config, dir_, false));
  // The options only carry the settings into the engine; the maker and the volume are checked
  // after this call, which needs a built engine.
  applySettings(engine);
  EXPECT_EQ(engine.device().maker(), "Acme");
  EXPECT_EQ(engine.config().getString("device.maker"), "Acme");
  EXPECT_EQ(engine.mixer().volume(), 0);
}

TEST_F(StartupTest, AWindowOnADesktopReportsADesktopUnlessAMakerIsSet) {
  // Reads the maker from the configuration inside the returned options, which may differ from the
  // one passed in.
  auto maker = [this](const std::string& set, bool window) {
    engine::Config config = defaultSettings();
    config.set("device.maker", set);
    return engineOptions(CommandLine{}, config, dir_, window).config.getString("device.maker");
  };
  // The expected value depends on the system the test runs on: "desktop" on Linux, for example,
  // but empty where isDesktopSystem says no.
  EXPECT_EQ(maker("", true), isDesktopSystem(engine::Device::systemMaker()) ? "desktop" : "");
  EXPECT_EQ(maker("", false), "") << "headless runs report the system, as the phone would";
  EXPECT_EQ(maker("Android", true), "Android");
  EXPECT_TRUE(isDesktopSystem("Linux"));
  EXPECT_FALSE(isDesktopSystem("Android"));
  EXPECT_FALSE(isDesktopSystem("iOS"));
}

TEST(DataRoot, EnvironmentOverridesTheSourceTree) {
  ::unsetenv("TOYPHONE_DATA");
  // The variable is cleared beforehand, since one set in the shell that started the tests would
  // hide the fallback to the source tree.
  EXPECT_EQ(dataRoot(), fs::path(TOYPHONE_SOURCE_DIR));
  ::setenv("TOYPHONE_DATA", "/somewhere/else", 1);
  EXPECT_EQ(dataRoot(), fs::path("/somewhere/else"));
  ::unsetenv("TOYPHONE_DATA");
}

}  // namespace
}  // namespace app
