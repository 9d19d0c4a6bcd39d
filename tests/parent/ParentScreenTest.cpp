/*
 * Tests the parents' settings screen and the report on a child's progress. The screen tests build
 * a SettingsChanges over the engine's config, with the keys that are fixed, and a ParentScreen on
 * top of it; they press rows by name through step() and compare the shown text, the config, the
 * saved file and the calls made to the hooks. The report test needs no screen: it feeds a progress
 * snapshot and a play clock to ChildReport::of.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/Settings.h"
#include "engine/Engine.h"
#include "engine/device/Config.h"
#include "engine/display/Stage.h"
#include "parent/ParentScreen.h"
#include "parent/PlayClock.h"
#include "parent/SettingsChanges.h"
#include "shell/SavedProgress.h"
#include "tests/support/RealArtOptions.h"
#include "toolkit/common/display/SliderCore.h"

namespace parent {
namespace {

class ParentScreenTest : public ::testing::Test {
 protected:
  // The whole settings file as text; a file that is not there reads as empty.
  std::string saved() {
    std::ifstream in(file);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // The hooks capture the fixture, so they write to its startedOver and changed; a test reads
  // those after its presses.
  ParentScreen::Hooks hooks() {
    ParentScreen::Hooks h;
    h.startOver = [this] { ++startedOver; };
    h.changed = [this](const std::string& key) { changed.push_back(key); };
    return h;
  }

  engine::Engine engine{realArtOptions()};
  std::filesystem::path file = std::filesystem::temp_directory_path() / "parent-screen.conf";
  int startedOver = 0;
  std::vector<std::string> changed;
};

TEST_F(ParentScreenTest, EachSwitchStepsThroughItsValuesAndIsSavedAtOnce) {
  // The name in the temporary folder is the same on every run, so lines left by an earlier one
  // would otherwise show up in saved().
  std::filesystem::remove(file);
  engine.config().set("links.gate", "true");  // as the run resolves it
  SettingsChanges changes(engine.config(), file, {{"ads.enabled", FixedBy::Administrator}});
  auto held = std::make_shared<ParentScreen>(engine.context(), changes, hooks());
  ParentScreen& screen = *held;
  screen.show();
  EXPECT_EQ(engine.stage().modal(), &screen);

  struct Case {
    const char* row;
    std::vector<std::string> shown;  // after each press
  };
  // Each list starts with the value after the first press and goes once round, so its last entry
  // is also where the row began: dial_hint goes from On to Off and back to On.
  const Case cases[] = {
      {"play_limit", {"15 minutes", "30 minutes", "45 minutes", "60 minutes", "No limit"}},
      {"dial_hint", {"Off", "On"}},
      {"links", {"Off", "Allowed", "Ask me first"}},
      {"ads_enabled", {"Fixed: On"}},
  };
  for (const Case& c : cases) {
    for (const std::string& want : c.shown) {
      screen.step(c.row);
      EXPECT_EQ(screen.shownValue(c.row), want) << c.row;
    }
  }
  EXPECT_EQ(engine.config().getString("play.limit"), "off");
  EXPECT_TRUE(engine.config().getBool("ads.enabled"));
  // The links row shows two keys as one value: its last stop, "Ask me first", is links.enabled and
  // links.gate both true.
  EXPECT_TRUE(engine.config().getBool("links.enabled"));
  EXPECT_EQ(engine.config().getString("links.gate"), "true");
  // One line a key, edited in place however often it changed.
  EXPECT_EQ(saved(), "play.limit = off\ndial.hint = true\nlinks.enabled = true\nlinks.gate = true\n");
  // One call a press, 10 in all: the links row counts 3 although it covers two keys, and the press
  // on the fixed ads_enabled row adds none.
  EXPECT_EQ(changed.size(), 5u + 2u + 3u);
}

TEST_F(ParentScreenTest, AFixedRowSaysWhereItIsSetAndDoesNotMove) {
  engine.config().set("sound.music_volume", "0.4");
  // Only links.gate is fixed here, not links.enabled, yet that is enough to hold the whole links
  // row.
  SettingsChanges changes(engine.config(), {},
                          {{"ads.enabled", FixedBy::Administrator},
                           {"links.gate", FixedBy::Administrator},
                           {"sound.music_volume", FixedBy::StartUp}});
  auto held = std::make_shared<ParentScreen>(engine.context(), changes, hooks());
  ParentScreen& screen = *held;
  screen.show();
  struct Case {
    const char* row;
    const char* shown;
    const char* reason;
  };
  const Case cases[] = {
      {"ads_enabled", "Fixed: On", "Set by the computer's administrator"},
      {"links", "Fixed: Allowed", "Set by the computer's administrator"},
      {"music_volume", "Fixed: 40%", "Set when the phone was started"},
      {"effects_volume", "", ""},
      {"dial_hint", "On", ""},
  };
  for (const Case& c : cases) {
    screen.step(c.row);
    // This row is free, so the press has moved it off On; it is here to show that a free row still
    // reports its change, which the list at the end checks.
    if (c.row == std::string("dial_hint")) continue;
    EXPECT_EQ(screen.shownValue(c.row), c.shown) << c.row;
    EXPECT_EQ(screen.shownReason(c.row), c.reason) << c.row;
  }
  // A fixed volume is shown as text in place of its slider, 0.4 as 40%; the free one keeps its
  // slider and has no text.
  EXPECT_FALSE(screen.slider("music_volume")->visible());
  EXPECT_TRUE(screen.slider("effects_volume")->visible());
  EXPECT_TRUE(engine.config().getBool("ads.enabled"));
  EXPECT_EQ(changed, (std::vector<std::string>{"dial.hint"}));
}

TEST_F(ParentScreenTest, StartingOverAsksTwiceAndAnotherPressInBetweenCancels) {
  SettingsChanges changes(engine.config(), {}, {});
  auto held = std::make_shared<ParentScreen>(engine.context(), changes, hooks());
  ParentScreen& screen = *held;
  screen.show();
  screen.step("startover");
  EXPECT_EQ(screen.shownValue("startover"), "Press again");
  screen.step("dial_hint");
  EXPECT_EQ(screen.shownValue("startover"), "Start over");
  // The press on dial_hint took back the first one, so this one only asks again and the hook has
  // not run; the next press runs it.
  screen.step("startover");
  EXPECT_EQ(startedOver, 0);
  screen.step("startover");
  EXPECT_EQ(startedOver, 1);
  EXPECT_EQ(screen.shownValue("startover"), "Forgotten");
  screen.hide();
  EXPECT_EQ(engine.stage().modal(), nullptr);
  EXPECT_EQ(engine.stage().numChildren(), 0);
}

// The snapshot's arrays count from entry 1 where the report's count from 0: BBArr entries 1 to 3
// are 1, 0, 1, so unlocked is true, false, true. ENT's entries are also 1, 0, 1 but give false,
// true, true, because the report puts story, the one not entered, first.
TEST(ChildReport, ReadsThePhonesFieldsAndTheLastSevenDays) {
  shell::ProgressSnapshot p;
  p.BBArr = {0, 1, 0, 1, 0, 0, 0};
  p.bn = {8, 3, 0};
  p.ENT = {0, 1, 0, 1};  // shopping, story, workout from entry 1
  p.BBArr1 = {0, 0, 1, 0, 0, 0, 0};
  PlayClock clock({{"2027-02-25", 5 * 60000}, {"2027-03-01", 12 * 60000}, {"2027-02-20", 60 * 60000}});
  // Makes March 1 the current day without adding play time, so the week runs from February 23 to
  // March 1.
  clock.step("2027-03-01", 0, false);
  ChildReport r = ChildReport::of(p, clock);
  EXPECT_EQ(r.unlocked, (std::array<bool, 3>{true, false, true}));
  EXPECT_EQ(r.chatFinished, (std::array<bool, 3>{true, false, false}));
  EXPECT_EQ(r.gameEntered, (std::array<bool, 3>{false, true, true}));
  EXPECT_EQ(r.gamePlayedOut, (std::array<bool, 3>{false, true, false}));
  // Oldest day first, in minutes from the clock's milliseconds (5 * 60000 gives 5), with a 0 for
  // each day without play. The hour on February 20 is too old to appear.
  std::vector<std::pair<std::string, int>> week = {{"2027-02-23", 0}, {"2027-02-24", 0}, {"2027-02-25", 5},
                                                   {"2027-02-26", 0}, {"2027-02-27", 0}, {"2027-02-28", 0},
                                                   {"2027-03-01", 12}};
  EXPECT_EQ(r.week, week);
}

}  // namespace
}  // namespace parent
