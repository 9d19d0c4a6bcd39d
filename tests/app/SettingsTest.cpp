/*
 * Holds the settings table, the shipped configuration file and the program's own messages to one
 * another. The first tests work on the table and the file directly: documentedValues reads the
 * file with a small parser of its own, apart from the loader, and the results are matched against
 * settingsSchema. The later tests start the whole program headless through the fixture and look at
 * its status, its error text and the sound volume.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/Settings.h"
#include "engine/device/Config.h"
#include "tests/app/AppRunFixture.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// The key = value lines of the documented configuration file, as written.
std::map<std::string, std::string> documentedValues() {
  std::ifstream in(engine::Config::defaultFile(TOYPHONE_SOURCE_DIR));
  std::map<std::string, std::string> values;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    size_t eq = line.find('=');
    // Only spaces are trimmed. For an empty value both searches return npos: the first erase
    // clears the string, and npos + 1 wraps to 0, so the second is harmless and the result is "".
    auto trim = [](std::string s) {
      s.erase(0, s.find_first_not_of(' '));
      s.erase(s.find_last_not_of(' ') + 1);
      return s;
    };
    // Only the first '=' divides the line, so a value may hold others. A key written twice keeps
    // its last value and counts once.
    values[trim(line.substr(0, eq))] = trim(line.substr(eq + 1));
  }
  return values;
}

TEST(Settings, TheConfigFileDocumentsEveryKeyOfTheTableWithItsDefault) {
  engine::Config config = defaultSettings();
  std::string error;
  // The loader must accept the file first. The loaded values cannot show which keys the file
  // names, as config already holds the defaults, so the file is read again below.
  ASSERT_TRUE(config.loadFile(engine::Config::defaultFile(TOYPHONE_SOURCE_DIR), &error)) << error;

  std::map<std::string, std::string> documented = documentedValues();
  for (const engine::Setting& s : settingsSchema()->settings()) {
    SCOPED_TRACE(s.key);
    // This has to stop the test on a missing key: documented[s.key] would otherwise insert it and
    // upset the count after the loop.
    ASSERT_TRUE(documented.count(s.key)) << "not documented in config/toyphone.conf";
    EXPECT_EQ(documented[s.key], s.defaultValue) << "the file and the table disagree";
    EXPECT_FALSE(s.doc.empty());
  }
  // Every key of the table was found in the file by now, so equal sizes mean that the file has no
  // others.
  EXPECT_EQ(documented.size(), settingsSchema()->settings().size()) << "a key in the file is not in the table";

  // Each setting follows its own comment, which for one with run defaults names them both.
  std::ifstream in(engine::Config::defaultFile(TOYPHONE_SOURCE_DIR));
  // previous is the line directly above, so a blank line between a comment and its setting fails,
  // and so does a setting on the very first line.
  std::string line, previous;
  while (std::getline(in, line)) {
    if (!line.empty() && line[0] != '#') {
      EXPECT_EQ(previous.rfind("# ", 0), 0u) << line;
      const engine::Setting* s = settingsSchema()->find(line.substr(0, line.find(' ')));
      if (s && s->runDefaults) {
        // For the pair overlay and none the line must read "# Empty means overlay in the window
        // and none headless."
        EXPECT_EQ(previous, "# Empty means " + s->runDefaults->window + " in the window and " +
                                s->runDefaults->headless + " headless.")
            << s->key;
      }
    }
    previous = line;
  }
}

TEST(Settings, TheRunsOwnDefaultsOfAdvertsTheGateAndKeptProgress) {
  struct Case {
    bool window;
    const char* ads;
    bool gate, keep;
  };
  // Both cases load the same file, so the differing values come from the flag given to
  // resolveRunDefaults alone.
  for (const Case& c : {Case{true, "overlay", true, true}, Case{false, "none", false, false}}) {
    SCOPED_TRACE(c.window ? "window" : "headless");
    engine::Config config = defaultSettings();
    std::string error;
    ASSERT_TRUE(config.loadFile(engine::Config::defaultFile(TOYPHONE_SOURCE_DIR), &error)) << error;
    config.resolveRunDefaults(c.window);
    EXPECT_EQ(config.getString("ads.display"), c.ads);
    EXPECT_EQ(config.getBool("links.gate"), c.gate);
    EXPECT_EQ(config.getBool("progress.keep"), c.keep);
  }
}

// The whole program, headless, started with settings.
using SettingsAppTest = AppRunTest;

TEST_F(SettingsAppTest, AWrongSettingStopsTheStartWithAMessageThatSaysWhatItTakes) {
  std::string conf = file("extra.conf", "# mine\nsocial.page = https://example.org\nads.video.suported = false\n");
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  // An unknown key is answered with a similar known one, a bad value with what its key takes. The
  // message opens with the option as typed, or with the file and line.
  const std::vector<Case> cases = {
      {{"--set", "ads.enabeld=false"},
       "--set ads.enabeld=false: unknown setting ads.enabeld; did you mean ads.enabled (true or false)?"},
      {{"--set", "ads.enabled=maybe"}, "--set ads.enabled=maybe: ads.enabled takes true or false, not \"maybe\""},
      {{"--set", "view.height=5000"},
       "--set view.height=5000: view.height takes a whole number from 400 to 4000, not \"5000\""},
      {{"--set", "ads.display=sideways"},
       "--set ads.display=sideways: ads.display takes one of \"overlay\", \"none\" or nothing, not \"sideways\""},
      {{"--set", "links.gate=maybe"}, "--set links.gate=maybe: links.gate takes true, false or nothing, not \"maybe\""},
      {{"--set", "store.android.id=com.example.toyphone"},
       "--set store.android.id=com.example.toyphone: unknown setting store.android.id; did you mean store.ios.id "
       "(any text)?"},
      {{"--config", conf},
       conf + ":3: unknown setting ads.video.suported; did you mean ads.video.supported (true or false)?"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.message);
    std::vector<std::string> args = {"--headless"};
    args.insert(args.end(), k.args.begin(), k.args.end());
    EXPECT_EQ(run(args), 2);
    // The whole text is compared, so nothing else may be printed, and err_ must hold the latest
    // run's output only.
    EXPECT_EQ(err_.str(), "toyphone: " + k.message + "\n");
  }
}

TEST_F(SettingsAppTest, SoundMutedStartsMutedAsMuteDoes) {
  // The background and back keep it.
  std::string script =
      file("volume.script", "frames 2\nexpect @sound.volume == 0\ndeactivate\nactivate\nexpect @sound.volume == 0\n");
  // The file says yes where --set says true; both must be read as true.
  std::string muted = file("muted.conf", "sound.muted = yes\n");
  for (std::vector<std::string> args :
       {std::vector<std::string>{"--mute"}, {"--set", "sound.muted=true"}, {"--config", muted}}) {
    // The trace is taken before the script is appended, while the last argument still tells the
    // cases apart.
    SCOPED_TRACE(args.back());
    args.insert(args.end(), {"--script", script});
    EXPECT_EQ(run(args), 0) << err_.str();
  }
  // Without a mute the volume is 1, so the zeros above do come from the setting.
  EXPECT_EQ(run({"--script", file("loud.script", "frames 2\nexpect @sound.volume == 1\n")}), 0) << err_.str();
}

}  // namespace
}  // namespace app
