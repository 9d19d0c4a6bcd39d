/*
 * Checks how a changed setting gets into the file a person may have edited by hand. SettingsFile
 * is tried first on plain text, then on real files, including a write that stops halfway and a
 * folder that cannot be made. SettingsChanges comes last: it decides whether a change is allowed,
 * and one that is reaches both the live configuration and the file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/Settings.h"
#include "engine/device/Config.h"
#include "parent/SettingsChanges.h"
#include "parent/SettingsFile.h"

namespace parent {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, with no failure of its own.
std::string readFile(const fs::path& p) {
  std::ifstream in(p);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The stream is a temporary that closes at the end of its statement, so the text is in the file
// when this returns.
void writeFile(const fs::path& p, const std::string& text) {
  fs::create_directories(p.parent_path());
  std::ofstream(p) << text;
}

class SettingsFileTest : public ::testing::Test {
 protected:
  // Named after the running test, so tests do not see each other's files.
  fs::path dir = fs::temp_directory_path() / ::testing::UnitTest::GetInstance()->current_test_info()->name();
  fs::path file = dir / "toyphone" / "toyphone.conf";
  void SetUp() override { fs::remove_all(dir); }
};

// Holds the awkward cases on purpose: an indented comment, a line with no spaces round its equals
// sign and blanks at its end, and dial.hint given twice with different values.
const char* const kWritten =
    "# Our phone\n"
    "\n"
    "kiosk = true\n"
    "   # the tablet is old\n"
    "dial.hint = true\n"
    "sound.muted=false   \n"
    "dial.hint = false\n";

TEST(SettingsFileText, AChangedKeyIsEditedInPlaceAndANewOneAppended) {
  struct Case {
    const char* key;
    const char* value;
    std::string expected;
  };
  // The first five lines of kWritten, which the two cases that edit a line must leave as they are.
  // The first dial.hint is among them.
  const std::string top = "# Our phone\n\nkiosk = true\n   # the tablet is old\ndial.hint = true\n";
  const Case cases[] = {
      // The last line of a key is the one that counts when read, so it is the one changed.
      {"dial.hint", "true", top + "sound.muted=false   \ndial.hint = true\n"},
      {"sound.muted", "true", top + "sound.muted = true\ndial.hint = false\n"},
      {"play.limit", "15", std::string(kWritten) + "play.limit = 15\n"},
      {"links.gate", "", std::string(kWritten) + "links.gate = \"\"\n"},
  };
  // Text in, text out: no file is touched. A replaced line takes the plain "key = value" form,
  // while untouched lines keep their odd spacing.
  for (const Case& c : cases) EXPECT_EQ(SettingsFile::withSetting(kWritten, c.key, c.value), c.expected) << c.key;
  // A file without a last newline, and none at all.
  EXPECT_EQ(SettingsFile::withSetting("kiosk = true", "noquit", "true"), "kiosk = true\nnoquit = true\n");
  EXPECT_EQ(SettingsFile::withSetting("", "noquit", "true"), "noquit = true\n");
}

TEST_F(SettingsFileTest, WritingKeepsWhatThePersonWroteAndReadsBack) {
  writeFile(file, kWritten);
  SettingsFile settings(file);
  ASSERT_TRUE(settings.write("dial.hint", "true"));
  // The second write starts from what the first one left, so both changes must be there at the
  // end.
  ASSERT_TRUE(settings.write("ads.enabled", "false"));
  std::string text = readFile(file);
  EXPECT_EQ(text.find("# Our phone\n\nkiosk = true\n   # the tablet is old\n"), 0u) << text;
  engine::Config config = app::defaultSettings();
  ASSERT_TRUE(config.loadFile(file));
  // The file still has two dial.hint lines, both true now, so the value read back agrees with the
  // one written.
  EXPECT_TRUE(config.getBool("dial.hint"));
  EXPECT_FALSE(config.getBool("ads.enabled"));
  EXPECT_TRUE(config.getBool("kiosk"));
  // The temporary file has the target's name plus ".new" and must be gone once the write is done.
  EXPECT_FALSE(fs::exists(fs::path(file.string() + ".new")));
}

TEST_F(SettingsFileTest, AMissingFileAndFolderAreMade) {
  // SetUp removed the whole directory, so two levels of folders have to be made here.
  ASSERT_TRUE(SettingsFile(file).write("kiosk", "true"));
  EXPECT_EQ(readFile(file), "kiosk = true\n");
}

// A crash after the temporary file was written and before the rename: the old file is whole,
// and the next write starts over from it.
TEST_F(SettingsFileTest, ACrashBeforeTheRenameLeavesTheOldFileWhole) {
  writeFile(file, kWritten);
  SettingsFile settings(file);
  fs::path temp;
  std::string error;
  // Plays the crash: this does the first half of a write, with a text cut short, and never renames
  // it.
  ASSERT_TRUE(settings.writeTemporary("kio", &temp, &error)) << error;
  EXPECT_EQ(readFile(file), kWritten);
  engine::Config config = app::defaultSettings();
  EXPECT_TRUE(config.loadFile(file));
  // The result must be built from the old file; nothing of the leftover "kio" may get into it.
  ASSERT_TRUE(settings.write("noquit", "true"));
  EXPECT_EQ(readFile(file), std::string(kWritten) + "noquit = true\n");
}

TEST_F(SettingsFileTest, AFolderThatCannotBeWrittenFailsAndSaysWhere) {
  // A plain file in the folder's place stops the folder from being made, whatever rights the test
  // runs with.
  writeFile(dir / "toyphone", "a file where the folder should be");
  std::string error;
  EXPECT_FALSE(SettingsFile(file).write("kiosk", "true", &error));
  EXPECT_NE(error.find("toyphone.conf"), std::string::npos) << error;
}

TEST_F(SettingsFileTest, ChangesAreCheckedSavedAndRefusedForFixedSettings) {
  writeFile(file, kWritten);
  engine::Config live = app::defaultSettings();
  SettingsChanges changes(live, file, {{"ads.enabled", FixedBy::Administrator}});

  std::string error;
  EXPECT_TRUE(changes.change("dial.hint", "false", &error)) << error;
  EXPECT_FALSE(live.getBool("dial.hint"));
  EXPECT_FALSE(changes.change("ads.enabled", "true", &error));
  EXPECT_NE(error.find("ads.enabled"), std::string::npos);
  // A known key with a value out of range, and after it a key that does not exist; both are
  // refused like the fixed one.
  EXPECT_FALSE(changes.change("kiosk.exit_hold_seconds", "99", &error));
  EXPECT_FALSE(changes.change("no.such.key", "1", &error));
  // Still the default, so a refused value does not reach the live configuration either.
  EXPECT_EQ(live.getInt("kiosk.exit_hold_seconds"), 3);
  std::string text = readFile(file);
  EXPECT_EQ(text.find("ads.enabled"), std::string::npos) << text;
  EXPECT_EQ(text.find("kiosk.exit_hold_seconds"), std::string::npos) << text;
  EXPECT_NE(text.find("dial.hint = false"), std::string::npos) << text;

  // Without a file (headless) a change still takes effect, for this run only.
  SettingsChanges forNow(live, {}, {});
  // The first change above left dial.hint false, so reading true afterwards shows that this one
  // took effect.
  EXPECT_TRUE(forNow.change("dial.hint", "true"));
  EXPECT_TRUE(live.getBool("dial.hint"));
}

}  // namespace
}  // namespace parent
