/*
 * Runs the whole phone, stops it, and starts it again over the same store folder to see what comes
 * back. Each Start builds its own engine and phone, so two starts in a row share only what lies on
 * disk in the fixture's folder. The tests change the phone's fields and then go to s1, by which
 * time they expect the record to be written. Other tests plant a bad save under the record's name
 * first, then compare the captured stderr text and the files left behind with what the phone
 * should say and keep.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Settings.h"
#include "engine/Engine.h"
#include "engine/device/Config.h"
#include "engine/device/Device.h"
#include "engine/device/LocalStore.h"
#include "engine/display/Stage.h"
#include "engine/events/ErrorReporter.h"
#include "shell/PhoneShell.h"
#include "shell/SavedProgress.h"
#include "shell/ShellClasses.h"
#include "tests/support/AsAnotherUser.h"

namespace shell {
namespace {

namespace fs = std::filesystem;

// One start of the phone on the stand-in art, its store in a folder that outlives it, so the
// next start finds what this one kept.
struct Start {
  // The classes are registered before the phone is built from the engine's context. By the end of
  // the constructor any kept save has been taken in, since tests read the phone's fields straight
  // away.
  explicit Start(const fs::path& dir, const std::string& keep = "true") : engine(options(dir, keep)) {
    registerShellClasses(engine.classes());
    phone = createPhoneShell(engine.context());
    engine.stage().addChild(phone);
    engine.runFrames(1);
  }
  // Static because it runs in the initializer list, before any member exists. The store root is
  // the caller's folder, which is how a later start meets the earlier one's record.
  static engine::EngineOptions options(const fs::path& dir, const std::string& keep) {
    engine::EngineOptions o;
    o.config = app::defaultSettings();
    o.config.set("ads.enabled", "false");
    o.config.set("progress.keep", keep);
    o.artRoot = TOYPHONE_SOURCE_DIR "/tests/data/shell-art";
    o.soundRoot = TOYPHONE_BUILD_DIR "/sounds";
    o.storeRoot = dir;
    return o;
  }
  // Declared before the phone so that it is destroyed after it: members go in reverse order, and
  // the phone was built on this engine's context.
  engine::Engine engine;
  std::shared_ptr<PhoneShell> phone;
};

class SavedProgressTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running side by side out of each other's folder, and the
    // removal clears what an earlier process with the same id may have left.
    dir = fs::temp_directory_path() / ("toyphone-progress-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    engine::setErrorHandler([this](const std::string& m) { errors.push_back(m); });
  }
  void TearDown() override {
    // The handler captured this fixture, so it must be gone before the fixture is.
    engine::setErrorHandler(nullptr);
    fs::remove_all(dir);
  }
  // The name comes from the store's own naming function, so a save planted here is the one the
  // phone looks for.
  fs::path file() const { return dir / engine::LocalStore::fileNameFor(SavedProgress::kRecord, "/"); }

  // A day of play: Bunny unlocked, three exchanges of her chat, the story entered, muted.
  static void play(PhoneShell& phone) {
    // muteFunction toggles, so this mutes only a phone that was not muted before. The second visit
    // to s1 must stay last: the tests expect the record to hold every change made above it.
    phone.gotoAndStop("s1");
    phone.BBArr[1] = 1;
    phone.gm1 = 1;
    phone.bn1 = 3;
    phone.vc1 = {0, 10, -120, 65.8, 0};
    phone.ENT[2] = 1;
    phone.BBArr1[1] = 1;
    phone.muteFunction();
    phone.gotoAndStop("s1");
  }

  fs::path dir;
  std::vector<std::string> errors;
};

TEST_F(SavedProgressTest, TheNextStartRestoresTheChildsPlace) {
  {
    // The inner block ends the first run before the second begins, so nothing can pass between
    // them in memory.
    Start today(dir);
    play(*today.phone);
  }
  Start tomorrow(dir);
  PhoneShell& p = *tomorrow.phone;
  EXPECT_EQ(p.currentFrame(), 1) << "it still starts on the start screen";
  EXPECT_EQ(p.BBArr[1], 1) << "Bunny stays unlocked";
  EXPECT_EQ(p.gm1, 1);
  EXPECT_EQ(p.bn1, 3);
  // Compared exactly, so 65.8 has to come back from the file as the very same double.
  EXPECT_EQ(p.vc1, (std::vector<double>{0, 10, -120, 65.8, 0}));
  EXPECT_EQ(p.ENT[2], 1);
  EXPECT_EQ(p.BBArr1[1], 1);
  EXPECT_TRUE(p.pauseSound);
  EXPECT_EQ(p.clip("mute_btn")->currentFrame(), 2);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(SavedProgressTest, TheFinalesRestartForgetsIt) {
  {
    Start today(dir);
    play(*today.phone);
    // Without this check a phone that never saved would pass too, since it also starts with zeros.
    ASSERT_TRUE(fs::exists(file()));
    today.phone->gotoAndStop("s27");  // the finale
    today.phone->bbonclickstart_btn(*std::make_shared<engine::Event>("mouseDown"));
    EXPECT_EQ(today.phone->BBArr[1], 0);
    // Another visit to s1 gives the phone a chance to write again, and the next start must still
    // find the emptied state.
    today.phone->gotoAndStop("s1");
  }
  Start tomorrow(dir);
  EXPECT_EQ(tomorrow.phone->BBArr[1], 0);
  EXPECT_EQ(tomorrow.phone->bn1, 0);
  EXPECT_EQ(tomorrow.phone->ENT[2], 0);
}

TEST_F(SavedProgressTest, ADamagedOrForeignSaveIsSetAsideAndThePhoneStartsFresh) {
  // Where BBArr holds a 1, a loader that filled fields as it read would fail the check for seven
  // zeros below. In the last save only gm1 is wrong, a list in place of a number, yet the whole
  // record must be refused.
  const char* saves[] = {
      "{\"version\": 1, \"BBArr\": [0, 1",                                 // cut short
      "[1, 2, 3]",                                                         // not ours
      "{\"volume\": 0.5}",                                                 // another record's
      "{\"version\": 2, \"BBArr\": [0, 1, 1, 1, 0, 0, 0]}",                // a later version
      "{\"version\": 1, \"gm1\": [1], \"BBArr\": [0, 1, 0, 0, 0, 0, 0]}",  // half of it
  };
  for (const char* save : saves) {
    SCOPED_TRACE(save);
    errors.clear();
    fs::create_directories(dir);
    // The unnamed stream closes at the end of the statement, so the text is on disk before the
    // phone starts. It does not create folders, hence the line above.
    std::ofstream(file()) << save;
    ::testing::internal::CaptureStderr();
    Start start(dir);
    std::string message = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(start.phone->BBArr, std::vector<int>(7, 0)) << "nothing half restored";
    EXPECT_EQ(start.phone->gm1, 0);
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_NE(message.find("the saved progress could not be used"), std::string::npos) << message;
    EXPECT_NE(message.find("set aside as " + file().string() + ".damaged"), std::string::npos) << message;
    fs::path aside = file();
    aside += ".damaged";
    EXPECT_TRUE(fs::exists(aside));
    start.phone->gotoAndStop("s1");  // the fresh start's own progress is kept again
    std::ifstream in(file());
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("\"version\": 1"), std::string::npos) << text;
    // Otherwise one save's .damaged file would satisfy the check for the next.
    fs::remove_all(dir);
  }
}

// What stands in the save's place may be no file at all, or one closed to us: the phone never
// waits on it or reads it for ever, says what it found, and keeps whatever was there.
TEST_F(SavedProgressTest, ASaveThatCannotBeReadIsNamedAndKept) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> make;
    const char* message;  // part of what the phone says
    bool setAside;        // else left where it is, and the phone plays on unsaved
  };
  // Opening a FIFO for reading blocks until a writer comes, and /dev/zero has no end, so reading
  // either like a plain save would hang the test.
  const Case cases[] = {
      {"FIFO", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }, "(it is not a regular file)", true},
      {"link to /dev/zero", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); }, "(it is not a regular file)",
       true},
      {"a good save with one field nested 100,000 deep",
       [](const fs::path& f) {
         Start fresh(f.parent_path());
         play(*fresh.phone);
         std::ifstream in(f);
         std::string save((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
         // Position 1 is just after the opening brace, so the record stays well formed and its
         // depth is the only thing wrong with it.
         save.insert(1, "\"deep\": " + std::string(100000, '[') + std::string(100000, ']') + ", ");
         std::ofstream(f) << save;
       },
       "(it nests deeper than 64 levels)", true},
      {"unreadable",
       [](const fs::path& f) {
         Start fresh(f.parent_path());
         play(*fresh.phone);
         fs::permissions(f, fs::perms::none);
       },
       "cannot be read (permission denied); it stays at", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    c.make(file());
    // symlink_status does not follow links, so the link to /dev/zero counts as a link here and
    // must still be one after it is set aside.
    auto kind = fs::symlink_status(file()).type();
    // Others may list and enter the folder but not write in it, so in the unreadable case it is
    // the file's own mode that refuses the read.
    fs::permissions(dir, fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    ::testing::internal::CaptureStderr();
    std::optional<ProgressSnapshot> loaded;
    {
      // True only for the unreadable case. Mode none does not stop root, so a test run as root
      // could still read the file.
      testsupport::AsAnotherUser user(!c.setAside);
      engine::LocalStore store(dir);
      SavedProgress saved(store);
      loaded = saved.load();
      saved.save(ProgressSnapshot{});
    }
    std::string message = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(loaded);
    EXPECT_NE(message.find(c.message), std::string::npos) << message;
    fs::path aside = file().string() + ".damaged";
    if (c.setAside) {
      EXPECT_NE(message.find("the saved progress could not be used"), std::string::npos) << message;
      EXPECT_EQ(fs::symlink_status(aside).type(), kind);
    } else {
      EXPECT_NE(message.find("the phone plays on without saving"), std::string::npos) << message;
      EXPECT_FALSE(fs::exists(aside));
      EXPECT_EQ(fs::symlink_status(file()).type(), kind);
      // A new file put in its place would carry a mode of its own, so mode none shows that the old
      // one still stands.
      EXPECT_EQ(fs::status(file()).permissions(), fs::perms::none) << "nothing saved over it";
    }
  }
}

TEST_F(SavedProgressTest, ARunThatDoesNotKeepProgressNeitherSavesNorRestores) {
  {
    Start today(dir);
    play(*today.phone);
  }
  Start fresh(dir, "false");
  EXPECT_EQ(fresh.phone->BBArr[1], 0);
  play(*fresh.phone);
  // A mark the first day's save does not have, as play sets only BBArr[1]. If the later start saw
  // it, this run must have written.
  fresh.phone->BBArr[2] = 1;
  fresh.phone->gotoAndStop("s1");
  Start later(dir);
  EXPECT_EQ(later.phone->BBArr[2], 0) << "the run without keeping wrote nothing";
}

}  // namespace
}  // namespace shell
