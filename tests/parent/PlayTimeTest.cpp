/*
 * Plays through days of limited play time on a virtual clock: counting, goodbye, goodnight, the
 * grown-up's way out and the next morning. The fixture wires PlayTime to a date taken from the
 * engine's clock, to the grown-up's gate and to the settings changes. A test prepares the stage or
 * the saved days, calls start(), and then advances the engine so that time passes without waiting.
 * What happened is read from the play clock, the stage, the settings and the store.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "app/Settings.h"
#include "engine/Engine.h"
#include "engine/device/Config.h"
#include "engine/device/Device.h"
#include "engine/device/LocalStore.h"
#include "engine/display/Stage.h"
#include "parent/Goodnight.h"
#include "parent/HoldButton.h"
#include "parent/PlayTime.h"
#include "parent/SettingsChanges.h"
#include "promo/GrownUpGate.h"
#include "promo/LinkGate.h"
#include "shell/SavedProgress.h"
#include "tests/support/RealArtOptions.h"

namespace parent {
namespace {

// A double, which is why the saved day counts below, whole milliseconds, cast it to int64_t.
constexpr double kMinute = 60000;

// The day's play time on the real art, on the virtual clock and its calendar, with the run's
// gate and a user's settings file.
class PlayTimeTest : public ::testing::Test {
 protected:
  // The members, PlayTime among them, are already built when this runs, so the limit is set before
  // start() rather than before construction.
  void SetUp() override {
    std::filesystem::remove_all(dir);
    engine.config().set("play.limit", "15");
  }
  void start() { time.start(); }
  // A press and release in the middle of obj.
  void press(const engine::DisplayObject& obj) {
    engine::Rectangle r = obj.getBounds(&engine.stage());
    engine.stage().pointerDown(r.x + r.width / 2, r.y + r.height / 2);
    engine.stage().pointerUp(r.x + r.width / 2, r.y + r.height / 2);
    engine.runFrames(1);
  }
  // Keeps the pointer down on the goodnight's button while the clock runs on, so the hold lasts ms
  // of virtual time.
  void holdCorner(double ms) {
    engine::Rectangle r = time.goodnight().button().getBounds(&engine.stage());
    engine.stage().pointerDown(r.x + r.width / 2, r.y + r.height / 2);
    engine.advance(ms);
    engine.stage().pointerUp(r.x + r.width / 2, r.y + r.height / 2);
    engine.runFrames(1);
  }
  // Null when no child named "gate" is on the stage, which the tests use to tell whether the gate
  // is open.
  std::shared_ptr<promo::LinkGate> gate() {
    return std::dynamic_pointer_cast<promo::LinkGate>(engine.stage().getChildByName("gate"));
  }
  // Presses one key per digit, from the left: an answer of 42 presses "n4" and then "n2". No
  // confirming key follows.
  void answerGate() {
    for (char d : std::to_string(gate()->question().answer())) press(*gate()->getChildByName(std::string("n") + d));
  }

  // The order of these members matters: the later ones are built from the engine, from dir and
  // from one another, and are destroyed in reverse, PlayTime first.
  engine::Engine engine{realArtOptions()};
  std::filesystem::path dir = std::filesystem::temp_directory_path() / "playtime";
  promo::GrownUpGate grownUp{engine.context()};
  SettingsChanges changes{engine.config(), dir / "toyphone.conf", {}};
  PlayTime time{engine.context(), [this] { return PlayTime::virtualDate(engine.clock().nowMicros() / 1000); },
                [this](std::function<void()> right) { grownUp.ask(std::move(right)); }, &changes};
};

TEST_F(PlayTimeTest, TheBackgroundAndALaidOverScreenDoNotCount) {
  start();
  engine.advance(3 * kMinute);
  engine.device().deactivate();
  engine.advance(10 * kMinute);
  engine.device().activate();
  grownUp.ask([] {});  // a grown-up's screen over the phone pauses the child's play
  engine.advance(10 * kMinute);
  // Of the 23 minutes that passed, 10 were in the background and 10 under the gate, which leaves
  // 3.
  EXPECT_EQ(time.clock().minutesToday(), 3);
  EXPECT_FALSE(time.goodnightShown());
}

TEST_F(PlayTimeTest, GoodbyeThenGoodnightWhichTakesNoPressAndTheGrownUpsWayOut) {
  start();
  // The goodbye is due at 13 minutes. This stops 2 seconds short of it, and the next advance ends
  // 1 second past it.
  engine.advance(13 * kMinute - 2000);
  EXPECT_FALSE(time.goodbyeShown());
  engine.advance(3000);
  EXPECT_TRUE(time.goodbyeShown());
  engine.advance(2 * kMinute);
  ASSERT_TRUE(time.goodnightShown());
  EXPECT_EQ(engine.stage().modal(), &time.goodnight());
  EXPECT_EQ(time.clock().minutesToday(), 15);

  EXPECT_EQ(time.goodnight().rotation(), 0);

  // A child's presses, and a short press on the corner, go nowhere.
  engine.stage().pointerDown(240, 400);
  engine.stage().pointerUp(240, 400);
  // 1500 ms is meant to be too short a hold, so no gate may appear.
  holdCorner(1500);
  EXPECT_FALSE(gate());
  EXPECT_TRUE(time.goodnightShown());
  engine.advance(5 * kMinute);
  EXPECT_EQ(time.clock().minutesToday(), 15);

  // The grown-up's hold, the gate, then more time: play on, and the goodnight comes again later.
  holdCorner(HoldButton::kHoldMs + 100);
  ASSERT_TRUE(gate());
  answerGate();
  ASSERT_TRUE(time.goodnight().choosing());
  // Used again for the second goodnight further down, which relies on the same choices still being
  // there when the night returns.
  auto choice = std::dynamic_pointer_cast<engine::DisplayObjectContainer>(time.goodnight().getChildByName("choice"));
  press(*choice->getChildByName("more"));
  EXPECT_FALSE(time.goodnightShown());
  EXPECT_EQ(engine.stage().modal(), nullptr);
  // The extra minutes start from the 15 already played; the 2 seconds carry the clock past the new
  // end.
  engine.advance(PlayTime::kMoreMinutes * kMinute + 2000);
  EXPECT_TRUE(time.goodnightShown());

  // No limit: the setting goes off, saved in the user's file.
  holdCorner(HoldButton::kHoldMs + 100);
  answerGate();
  press(*choice->getChildByName("off"));
  EXPECT_FALSE(time.goodnightShown());
  EXPECT_EQ(engine.config().getString("play.limit"), "off");
  std::ifstream in(dir / "toyphone.conf");
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "play.limit = off\n");
  engine.advance(60 * kMinute);
  EXPECT_FALSE(time.goodnightShown());
}

// The virtual calendar's day starts at 08:00: local midnight is 16 hours in.
// Over a game (the window's view turned back by 90°) the night stands upright and fills the view.
TEST_F(PlayTimeTest, OverAGameTheGoodnightStandsUpright) {
  // Turned before the goodnight comes up, so it has to take the angle as it appears. A view turned
  // by 270 and a screen turned by 90 add up to a full circle.
  engine.stage().setViewTurn(270);
  start();
  engine.advance(15 * kMinute + 1000);
  ASSERT_TRUE(time.goodnightShown());
  EXPECT_EQ(time.goodnight().rotation(), 90);
  engine::Rectangle night = time.goodnight().getChildByName("night")->getBounds(&engine.stage());
  // Measured on the stage, after the rotation: the picture must be as wide as the 480 x 800 stage.
  EXPECT_NEAR(night.width, 480, 0.5);
  engine::Rectangle all = time.goodnight().getBounds(&engine.stage());
  EXPECT_LE(all.x, 0);
  EXPECT_LE(all.y, 0);
  EXPECT_GE(all.x + all.width, 480);
  EXPECT_GE(all.y + all.height, 800);
}

TEST_F(PlayTimeTest, TheNextDayStartsAfreshAndTheDaysAreSaved) {
  EXPECT_EQ(PlayTime::virtualDate(0), "2027-01-01");
  // 16 hours are 57600000 ms. The last millisecond before that still belongs to the first day.
  EXPECT_EQ(PlayTime::virtualDate(16 * 60 * kMinute - 1), "2027-01-01");
  EXPECT_EQ(PlayTime::virtualDate(16 * 60 * kMinute), "2027-01-02");
  EXPECT_EQ(PlayTime::virtualDate(16 * 60 * kMinute + 31 * 24 * 60 * kMinute), "2027-02-02");
  // Must be in the store before start(), since the earlier minutes are expected right after it.
  shell::SavedProgress(engine.store()).savePlayDays({{"2027-01-01", 14 * static_cast<int64_t>(kMinute)}});
  start();
  EXPECT_EQ(time.clock().minutesToday(), 14) << "the day's minutes survive a restart";
  // One of these 3 minutes fills the limit, 14 + 1 = 15; the other two pass in the goodnight and
  // are not counted.
  engine.advance(3 * kMinute);
  ASSERT_TRUE(time.goodnightShown());
  // 16 hours and 3 minutes since the start, so midnight is 3 minutes past.
  engine.advance(16 * 60 * kMinute);
  EXPECT_FALSE(time.goodnightShown());
  EXPECT_EQ(time.clock().today(), "2027-01-02");
  auto days = shell::SavedProgress(engine.store()).playDays();
  EXPECT_EQ(days["2027-01-01"], 15 * static_cast<int64_t>(kMinute));
  // Looking up a missing date in the map yields 0, so a day that was never saved fails here as
  // well.
  EXPECT_GT(days["2027-01-02"], 0);
}

TEST(SavedPlayDays, OnlyDaysThatCheckOutAreRead) {
  engine::Engine engine{engine::EngineOptions{}};
  // Written straight into the record, past savePlayDays. The bad entries are a date without
  // leading zeros, a negative count, a text, and 90000000 ms, which is 25 hours and more than a
  // day holds.
  engine.store().getLocal(shell::SavedProgress::kPlayRecord).data() = nlohmann::json{
      {"2027-01-01", 60000}, {"2027-1-2", 5}, {"2027-01-03", -1}, {"2027-01-04", "x"}, {"2027-01-05", 90000000}};
  auto days = shell::SavedProgress(engine.store()).playDays();
  EXPECT_EQ(days, (std::map<std::string, int64_t>{{"2027-01-01", 60000}}));
}

}  // namespace
}  // namespace parent
