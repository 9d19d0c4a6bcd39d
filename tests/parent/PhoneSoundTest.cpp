/*
 * Runs the phone and the parent's corner on one engine and checks that sound levels and the
 * nightly stop reach the playing channels. PhoneRun builds the engine, puts the phone on its stage
 * and then starts the corner, which is handed that phone. The tests click sliders or change a
 * setting through the corner, then read the outcome from the configuration, the saved file and the
 * phone's own channels.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/ClassList.h"
#include "app/Settings.h"
#include "engine/Engine.h"
#include "engine/device/Config.h"
#include "engine/display/Stage.h"
#include "engine/sound/SoundChannel.h"
#include "parent/ParentCorner.h"
#include "parent/ParentScreen.h"
#include "promo/LinkGuard.h"
#include "shell/PhoneShell.h"
#include "shell/ShellClasses.h"
#include "toolkit/common/display/SliderCore.h"

namespace parent {
namespace {

namespace fs = std::filesystem;

// The phone on its real art with the parent's corner beside it, as a run has them, the
// changes saved to a user's file.
struct PhoneRun {
  explicit PhoneRun(const std::string& limit = "off")
      : file(fs::temp_directory_path() / ("phone-sound-" + limit + ".conf")), engine(options(limit)) {
    app::registerAllClasses(engine.classes());
    phone = shell::createPhoneShell(engine.context());
    engine.stage().addChild(phone);
    // A file left by an earlier run would still hold its settings, so it goes before the corner is
    // built.
    fs::remove(file);
    ParentCorner::Options o;
    o.phone = phone;
    o.settingsFile = file;
    // The clock counts microseconds and virtualDate takes milliseconds. The lambda keeps this, so
    // a PhoneRun must stay where it was built.
    o.today = [this] { return PlayTime::virtualDate(engine.clock().nowMicros() / 1000); };
    corner.emplace(engine.context(), engine.config(), promo::guardLinks(engine.context()), std::move(o));
    corner->start();
    engine.runFrames(2);
  }
  static engine::EngineOptions options(const std::string& limit) {
    engine::EngineOptions o;
    o.config = app::defaultSettings();
    o.config.set("ads.enabled", "false");
    o.config.set("play.limit", limit);
    o.artRoot = TOYPHONE_SOURCE_DIR "/art";
    o.soundRoot = TOYPHONE_BUILD_DIR "/sounds";
    return o;
  }
  // A click at share (0 to 1) of the slider's track.
  void clickSlider(const std::string& row, double share) {
    // A failed assertion in here leaves only this helper; the calling test goes on.
    toolkit::SliderCore* slider = corner->screen().slider(row);
    ASSERT_NE(slider, nullptr);
    engine::Rectangle r = slider->track()->getBounds(&engine.stage());
    double x = r.x + share * slider->sliderWidth(), y = r.y + r.height / 2;
    engine.stage().pointerDown(x, y);
    engine.stage().pointerUp(x, y);
    engine.runFrames(1);
  }
  std::string saved() const {
    std::ifstream in(file);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  bool loopPlays() const { return phone->bgChannel && phone->bgChannel->isPlaying(); }

  // The limit is part of the name, so a run with "off" and one with "15" never share a file.
  fs::path file;
  engine::Engine engine;
  std::shared_ptr<shell::PhoneShell> phone;
  // Optional because it needs the phone, which exists only once the constructor's body runs.
  // Declared last, it is destroyed first, before the phone and the engine it works on.
  std::optional<ParentCorner> corner;
};

TEST(PhoneSound, TheSlidersSetTheLoopAndTheEffectsAndAreSavedAtOnce) {
  PhoneRun run;
  ASSERT_TRUE(run.loopPlays());
  run.corner->screen().show();
  // 0.255 of the track is expected to give 0.25, so the position is brought to a step before it is
  // stored.
  run.clickSlider("music_volume", 0.255);
  run.clickSlider("effects_volume", 0.5);
  EXPECT_DOUBLE_EQ(run.engine.config().getDouble("sound.music_volume"), 0.25);
  EXPECT_DOUBLE_EQ(run.engine.config().getDouble("sound.effects_volume"), 0.5);
  // The whole file is compared: just the two changed keys, in the order of the clicks, with none
  // of the defaults.
  EXPECT_EQ(run.saved(), "sound.music_volume = 0.25\nsound.effects_volume = 0.5\n");
  EXPECT_DOUBLE_EQ(run.phone->bgChannel->soundTransform().volume, 0.25) << "the playing loop at once";
  run.phone->playSound("sk1");
  // The effect has a gain of its own that the level multiplies: 2 * 0.5 = 1.
  EXPECT_DOUBLE_EQ(run.phone->subSoundChannel->soundTransform().volume, 2 * 0.5);

  // A loop started again (the mute button, twice) keeps the level.
  run.phone->muteFunction();
  run.phone->muteFunction();
  ASSERT_TRUE(run.loopPlays());
  EXPECT_DOUBLE_EQ(run.phone->bgChannel->soundTransform().volume, 0.25);
  fs::remove(run.file);
}

// The goodnight stops every sound; when the night ends the phone's music comes back as the
// child had it.
TEST(PhoneSound, AfterTheGoodnightTheLoopComesBackUnlessTheChildMutedIt) {
  for (bool muted : {false, true}) {
    PhoneRun run("15");
    if (muted) run.phone->muteFunction();
    // One second past the 15 minute limit, 901000 ms in all.
    run.engine.advance(15 * 60000 + 1000);
    ASSERT_TRUE(run.corner->playTime().goodnightShown());
    EXPECT_FALSE(run.loopPlays());
    // Lifting the limit is what ends the night here; no new day is needed.
    ASSERT_TRUE(run.corner->changes().change("play.limit", "off"));
    run.engine.advance(2000);
    EXPECT_FALSE(run.corner->playTime().goodnightShown());
    EXPECT_EQ(run.loopPlays(), !muted) << (muted ? "muted" : "sound on");
    fs::remove(run.file);
  }
}

}  // namespace
}  // namespace parent
