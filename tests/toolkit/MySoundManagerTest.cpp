/*
 * Checks both versions of a sound button with a slide-out volume slider, which share one stored
 * volume. The constructor reads that record, so a test writes it before building a manager, then
 * uses the pointer and compares volume, on state, skin frame, slider share and record. The
 * shopping version stores what a click does and switches back on at full volume; the workout
 * version leaves clicks out of the record and returns to the last level set by the slider. Sounds
 * started through a manager follow its volume and drop out of its list when they end.
 */
#include <filesystem>
#include <string>
#include <vector>

#include "engine/device/LocalStore.h"
#include "engine/display/BitmapData.h"
#include "engine/sound/SoundMixer.h"
#include "tests/toolkit/ToolkitFixture.h"
#include "toolkit/ru/sound/MySoundManager.h"
#include "toolkit/ru3/sound/MySoundManager.h"

namespace {

constexpr double kS = 46;  // the games' button size

class MySoundManagerTest : public ToolkitTest {
 protected:
  // The managers use this same record, so what a test writes here is what they load, and what they
  // save can be read back.
  engine::LocalRecord& record() { return engine.store().getLocal("tolvanek", "/"); }
  void storeVolume(double v) { record().data()["volume"] = v; }
  // Empty when no volume has been stored, which keeps that case apart from a stored 0.
  std::optional<double> stored() {
    auto& d = record().data();
    if (!d.contains("volume")) return std::nullopt;
    return d["volume"].get<double>();
  }

  // A two-frame skin: frame 1 on, frame 2 off.
  std::shared_ptr<engine::MovieClip> skin() {
    auto c = clip(2, {}, false);
    c->graphics().beginFill(0xFF8FAB);
    c->graphics().drawRoundRect(0, 0, kS, kS, kS);
    c->graphics().endFill();
    return c;
  }
  // Builds the manager on the stage, where the pointer can reach it and where it stays alive even
  // if the caller drops the result. Without a skin it gets a null button and draws one of its own.
  // A stored volume must be written before this call.
  template <class M>
  std::shared_ptr<M> manager(bool withSkin = true, double x = 100, double y = 100) {
    auto m = std::make_shared<M>(engine.context(), withSkin ? skin() : nullptr, kS, 0xFFFFFF, 0x990033, kS);
    m->setX(x);
    m->setY(y);
    stage().addChild(m);
    return m;
  }
  // The cast is unchecked, so use this just for managers built with the skin from above.
  int skinFrame(const toolkit::SoundManagerCore& m) {
    return std::static_pointer_cast<engine::MovieClip>(m.button())->currentFrame();
  }
  void clickButton(const toolkit::SoundManagerCore& m) {
    engine::Point c = m.localToGlobal({kS / 2, kS / 2});
    stage().pointerDown(c.x, c.y);
    stage().pointerUp(c.x, c.y);
  }
  // Hovers the manager, waits for the slider, and clicks its track at this share.
  void slideTo(toolkit::SoundManagerCore& m, double share) {
    engine::Point over = m.localToGlobal({kS / 2, kS / 2});
    stage().pointerMove(over.x, over.y);
    // The slider needs time to come out; the track's stage position is worked out after that, when
    // it has stopped moving.
    engine.advance(300);
    auto& track = *m.volumeControl()->track();
    // The half pixel puts the point just inside the track when the share is 0.
    engine::Point p = track.localToGlobal({m.volumeControl()->sliderWidth() * share + 0.5, 0});
    stage().pointerMove(p.x, p.y);
    stage().pointerDown(p.x, p.y);
    stage().pointerUp(p.x, p.y);
  }
};

TEST_F(MySoundManagerTest, ShoppingVersionWithAStoredVolume) {
  storeVolume(0.3);
  auto m = manager<ru::tolvanek::MySoundManager>();
  EXPECT_DOUBLE_EQ(m->volume(), 0.3);
  EXPECT_TRUE(m->isOn());
  EXPECT_EQ(skinFrame(*m), 1);
  EXPECT_DOUBLE_EQ(m->volumeControl()->share(), 0.3);
  // Muting stores the 0 and so overwrites the 0.3, leaving no earlier level to go back to.
  clickButton(*m);
  EXPECT_EQ(m->volume(), 0);
  EXPECT_FALSE(m->isOn());
  EXPECT_EQ(skinFrame(*m), 2);
  EXPECT_EQ(stored(), 0);
  clickButton(*m);
  EXPECT_EQ(m->volume(), 1) << "switching on gives full volume, not the level before muting";
  EXPECT_EQ(stored(), 1);
  EXPECT_EQ(m->volumeControl()->share(), 1);
}

TEST_F(MySoundManagerTest, ShoppingVersionStartsMutedFromAStoredZero) {
  // In this version a stored 0 also means switched off, so the first click switches on.
  storeVolume(0);
  auto m = manager<ru::tolvanek::MySoundManager>();
  EXPECT_FALSE(m->isOn());
  EXPECT_EQ(skinFrame(*m), 2);
  clickButton(*m);
  EXPECT_EQ(m->volume(), 1);
  EXPECT_EQ(stored(), 1);
}

TEST_F(MySoundManagerTest, WorkoutVersionWithAStoredVolume) {
  storeVolume(0.3);
  auto m = manager<ru3::tolvanek::MySoundManager>();
  EXPECT_DOUBLE_EQ(m->volume(), 0.3);
  EXPECT_TRUE(m->isOn());
  clickButton(*m);
  EXPECT_EQ(m->volume(), 0);
  EXPECT_FALSE(m->isOn());
  EXPECT_EQ(skinFrame(*m), 2);
  EXPECT_EQ(stored(), 0.3) << "a click is not stored";
  clickButton(*m);
  // Loading 0.3 sets the volume but not the level a click returns to, which is still the 1 it
  // began with.
  EXPECT_EQ(m->volume(), 1) << "the level to come back to is still the initial 1";
  EXPECT_EQ(stored(), 0.3);
}

TEST_F(MySoundManagerTest, WorkoutVersionWithAStoredZeroShowsOnYetIsSilent) {
  storeVolume(0);
  auto m = manager<ru3::tolvanek::MySoundManager>();
  EXPECT_EQ(m->volume(), 0);
  // The on state does not follow the loaded volume here. The first click therefore switches off
  // what was already silent, and the second one brings sound.
  EXPECT_TRUE(m->isOn());
  EXPECT_EQ(skinFrame(*m), 1);
  EXPECT_EQ(m->volumeControl()->share(), 0);
  clickButton(*m);
  EXPECT_FALSE(m->isOn());
  EXPECT_EQ(m->volume(), 0);
  clickButton(*m);
  EXPECT_EQ(m->volume(), 1);
}

TEST_F(MySoundManagerTest, WorkoutSliderToZeroSwitchesOffAndAClickRestoresTheLastLevel) {
  auto m = manager<ru3::tolvanek::MySoundManager>();
  // The slider both stores its level and makes it the one to return to.
  slideTo(*m, 0.46);
  EXPECT_DOUBLE_EQ(m->volume(), 0.46);
  EXPECT_EQ(stored(), 0.46);
  // Zero is stored and switches the sound off, but it does not replace 0.46 as the level to return
  // to.
  slideTo(*m, 0);
  EXPECT_EQ(m->volume(), 0);
  EXPECT_FALSE(m->isOn());
  EXPECT_EQ(skinFrame(*m), 2);
  EXPECT_EQ(stored(), 0);
  clickButton(*m);
  EXPECT_TRUE(m->isOn());
  EXPECT_DOUBLE_EQ(m->volume(), 0.46);
  EXPECT_DOUBLE_EQ(m->volumeControl()->share(), 0.46);
}

TEST_F(MySoundManagerTest, TheRecordIsSharedAcrossVersionsAndRuns) {
  auto dir = std::filesystem::temp_directory_path() / ("toolkit-store-" + std::to_string(::getpid()));
  // A folder left by an earlier process with the same id would otherwise supply a stored volume.
  std::filesystem::remove_all(dir);
  auto opts = options();
  opts.storeRoot = dir;
  {
    // The engine ends with this block, before the second one starts, so the muted volume has to
    // travel through the store folder.
    engine::Engine shoppingRun(opts);
    auto shop = std::make_shared<ru::tolvanek::MySoundManager>(shoppingRun.context(), nullptr, kS);
    shoppingRun.stage().addChild(shop);
    // Nothing is stored yet, so the manager starts switched on and one click mutes it.
    engine::Point c = shop->localToGlobal({kS / 2, kS / 2});
    shoppingRun.stage().pointerDown(c.x, c.y);
    shoppingRun.stage().pointerUp(c.x, c.y);
    ASSERT_EQ(shop->volume(), 0);
  }
  {
    engine::Engine workoutRun(opts);
    auto workout = std::make_shared<ru3::tolvanek::MySoundManager>(workoutRun.context(), nullptr, kS);
    EXPECT_EQ(workout->volume(), 0) << "the workout game begins silent";
  }
  std::filesystem::remove_all(dir);
}

TEST_F(MySoundManagerTest, ADamagedRecordLeavesFullVolume) {
  // A string in place of a number and a number beyond 1 both end in full volume, one tried on each
  // version.
  record().data()["volume"] = "loud";
  EXPECT_EQ(manager<ru::tolvanek::MySoundManager>()->volume(), 1);
  storeVolume(7);
  EXPECT_EQ(manager<ru3::tolvanek::MySoundManager>()->volume(), 1);
}

TEST_F(MySoundManagerTest, ShoppingSoundsPlayAtMasterTimesTheirFactorAndLeaveWhenDone) {
  storeVolume(0.5);
  auto m = manager<ru::tolvanek::MySoundManager>();
  // The master of 0.5 times the factor of 0.5 gives 0.25, and the pan of 3 is cut to 1. The second
  // sound's factor of 2 is cut to 1, which gives 0.5.
  auto id = m->addSound("ClickSound3", 0, 1, 0.5, 3);
  ASSERT_TRUE(id);
  // Searching backwards from position 0 can match only at the start, so this tests the prefix.
  EXPECT_EQ(id->rfind("sound_", 0), 0u);
  auto id2 = m->addSound("ClickSound3", 0, 1, 2, -0.25);
  ASSERT_TRUE(id2);
  // Ids are made anew for each start, so the same sound can be listed twice.
  EXPECT_NE(*id, *id2);
  ASSERT_EQ(m->sounds().size(), 2u);
  const auto& e = m->sounds().at(*id);
  EXPECT_DOUBLE_EQ(e.sndChannel->soundTransform().volume, 0.25);
  EXPECT_DOUBLE_EQ(e.sndChannel->soundTransform().pan, 1) << "pans are clamped";
  EXPECT_DOUBLE_EQ(m->sounds().at(*id2).sndChannel->soundTransform().volume, 0.5) << "factors are clamped";
  EXPECT_DOUBLE_EQ(m->sounds().at(*id2).sndChannel->soundTransform().pan, -0.25);

  clickButton(*m);  // mute: every playing sound follows
  EXPECT_EQ(m->sounds().at(*id).sndChannel->soundTransform().volume, 0);
  EXPECT_DOUBLE_EQ(m->sounds().at(*id).sndChannel->soundTransform().pan, 1);
  // Five seconds outlast both sounds, and their entries go as they finish.
  engine.advance(5000);
  EXPECT_TRUE(m->sounds().empty());
}

TEST_F(MySoundManagerTest, WorkoutSoundsAreKeptByNameAndARestartReplacesTheEntry) {
  auto m = manager<ru3::tolvanek::MySoundManager>();
  auto first = m->addSound("ClickSound3", 0, 1, 0.5);
  ASSERT_EQ(first, "ClickSound3");
  // A copy of the channel, since the restart below overwrites the entry that holds it.
  auto firstChannel = m->sounds().at("ClickSound3").sndChannel;
  engine.advance(20);
  m->addSound("ClickSound3", 0, 1, 0.8);
  ASSERT_EQ(m->sounds().size(), 1u);
  EXPECT_NE(m->sounds().at("ClickSound3").sndChannel, firstChannel);
  EXPECT_TRUE(firstChannel->isPlaying()) << "the earlier playback sounds on";
  clickButton(*m);
  // Muting goes through the list, which now knows just the second playback. The first keeps its 1
  // × 0.5.
  EXPECT_EQ(m->sounds().at("ClickSound3").sndChannel->soundTransform().volume, 0);
  EXPECT_DOUBLE_EQ(firstChannel->soundTransform().volume, 0.5) << "out of the manager's reach";
  engine.advance(5000);
  EXPECT_TRUE(m->sounds().empty());
}

TEST_F(MySoundManagerTest, StartingFailsCleanly) {
  auto m = manager<ru::tolvanek::MySoundManager>();
  // An unknown name throws before anything is listed, whereas a lack of channels below gives an
  // empty result.
  EXPECT_THROW(m->addSound("NoSuchSound"), std::invalid_argument);
  EXPECT_TRUE(m->sounds().empty());
  // No time passes in this loop, so no sound ends and every channel stays taken.
  for (size_t k = 0; k < engine::SoundMixer::kMaxChannels; ++k) ASSERT_TRUE(m->addSound("bgsnd1", 0, 1));
  EXPECT_EQ(m->addSound("ClickSound3"), std::nullopt) << "no channel left";
  EXPECT_EQ(m->sounds().size(), engine::SoundMixer::kMaxChannels);
}

TEST_F(MySoundManagerTest, PanFromStage) {
  auto opts = options();
  opts.stageWidth = 640;
  opts.stageHeight = 480;
  engine::Engine wide(opts);
  // Not on a stage yet, so there is no width to measure against and the pan is 0.
  auto m = std::make_shared<ru::tolvanek::MySoundManager>(wide.context());
  EXPECT_EQ(m->panFromStage(320), 0) << "off stage";
  wide.stage().addChild(m);
  struct Case {
    double x, pan;
  };
  // The pan is the distance from the middle divided by half the width: (480 - 320) / 320 = 0.5.
  // Points beyond the edges are clamped, so 700 gives 1 and not 1.1875.
  for (Case c : std::vector<Case>{{0, -1}, {320, 0}, {480, 0.5}, {640, 1}, {-5, -1}, {700, 1}, {-0.4, -1}})
    EXPECT_DOUBLE_EQ(m->panFromStage(c.x), c.pan) << c.x;
}

TEST_F(MySoundManagerTest, OrientationsPlaceTheSliderBesideTheButton) {
  auto m = manager<ru::tolvanek::MySoundManager>(true, 200, 300);
  auto mask = m->volumeControl()->mask();
  struct Case {
    // What is passed in and what the manager keeps. The empty string and the capitalised form both
    // end as right.
    std::string written, stored;
    double rotation, x, y;
    engine::Rectangle window;  // where the slider shows, relative to the manager
  };
  // The container turns about its origin, so the offset brings the slider back beside the button.
  // For left, 180 degrees maps 0..138 by 0..46 to -138..0 by -46..0, and the shift of 46 down
  // lines it up with the button.
  std::vector<Case> cases = {
      {"left", "left", 180, 0, kS, {-3 * kS, 0, 3 * kS, kS}},
      {"top", "top", -90, 0, 0, {0, -3 * kS, kS, 3 * kS}},
      {"bottom", "bottom", 90, kS, kS, {0, kS, kS, 3 * kS}},
      {"", "right", 0, kS, 0, {kS, 0, 3 * kS, kS}},
      {"Right", "right", 0, kS, 0, {kS, 0, 3 * kS, kS}},
  };
  for (const auto& c : cases) {
    // One manager takes all the orientations in turn, so each call must replace the placement
    // before it and not add to it.
    m->setOrientationSlider(c.written);
    EXPECT_EQ(m->orientationSlider(), c.stored);
    auto cont = m->volumeControlCont();
    EXPECT_DOUBLE_EQ(cont->rotation(), c.rotation) << c.written;
    EXPECT_NEAR(cont->x(), c.x, 1e-9);
    EXPECT_NEAR(cont->y(), c.y, 1e-9);
    // Measured in the manager's own space, so its place on the stage drops out; the tolerance
    // covers the rounding of the rotation.
    engine::Rectangle w = mask->getRect(m.get());
    EXPECT_NEAR(w.x, c.window.x, 1e-9) << c.written;
    EXPECT_NEAR(w.y, c.window.y, 1e-9) << c.written;
    EXPECT_NEAR(w.width, c.window.width, 1e-9) << c.written;
    EXPECT_NEAR(w.height, c.window.height, 1e-9) << c.written;
    engine::Rectangle pad = m->volumeControlContBg()->getRect(m.get());
    EXPECT_TRUE(pad.contains(kS / 2, kS / 2)) << "the hover pad covers the button: " << c.written;
  }
}

TEST_F(MySoundManagerTest, TheSliderSlidesOutWhileThePointerRestsOnTheManager) {
  auto shop = manager<ru::tolvanek::MySoundManager>(true, 20, 100);
  auto workout = manager<ru3::tolvanek::MySoundManager>(true, 20, 300);
  for (toolkit::SoundManagerCore* m : {static_cast<toolkit::SoundManagerCore*>(shop.get()),
                                       static_cast<toolkit::SoundManagerCore*>(workout.get())}) {
    auto slider = m->volumeControl();
    // Three button widths to the left, 138 px, is the resting place from which the slider comes
    // out.
    EXPECT_EQ(slider->x(), -3 * kS);
    EXPECT_FALSE(m->volumeControlContBg()->visible());
    stage().pointerMove(m->x() + kS / 2, m->y() + kS / 2);
    // The hover pad appears at once in both versions, even where the slider still has to glide.
    EXPECT_TRUE(m->volumeControlContBg()->visible());
    if (m == shop.get()) EXPECT_EQ(slider->x(), 0) << "the shopping slider is out at once";
    else EXPECT_EQ(slider->x(), -3 * kS) << "the workout slider glides out";
    engine.advance(250);
    EXPECT_EQ(slider->x(), 0);
    // Along the slider the pointer stays over the manager.
    stage().pointerMove(m->x() + 3 * kS, m->y() + 2);
    // Long enough for a retreat to show, had the move along the slider counted as leaving.
    engine.advance(250);
    EXPECT_EQ(slider->x(), 0);
    EXPECT_TRUE(m->volumeControlContBg()->visible());
    // 30 px below the button's lower edge, off both the button and the slider.
    stage().pointerMove(m->x() + 3 * kS, m->y() + kS + 30);
    EXPECT_FALSE(m->volumeControlContBg()->visible());
    // Both versions glide back: after 200 ms the slider is on its way, and after 450 ms it is
    // home.
    engine.advance(200);
    EXPECT_LT(slider->x(), -kS);
    EXPECT_GT(slider->x(), -3 * kS);
    engine.advance(250);
    EXPECT_EQ(slider->x(), -3 * kS);
  }
}

TEST_F(MySoundManagerTest, TheDrawnButtonShowsASlashWhenOff) {
  auto m = manager<ru::tolvanek::MySoundManager>(false, 0, 0);
  // Samples one point in the manager's own coordinates, through a transparent bitmap of a single
  // pixel.
  auto pixel = [&](double x, double y) {
    engine::BitmapData bd(1, 1, true, 0);
    bd.draw(*m, engine::Matrix::translation(-x, -y));
    return bd.getPixel32(0, 0);
  };
  // Just off the slash's line, inside the loudspeaker: light when on.
  EXPECT_EQ(pixel(kS / 2, kS / 2) & 0xFFFFFF, 0xFFFFFFu);
  // Switching off has to redraw the button: its centre turns from white to the red of the slash.
  clickButton(*m);
  EXPECT_EQ(pixel(kS / 2, kS / 2) & 0xFFFFFF, 0xFF0000u);
  auto w = manager<ru3::tolvanek::MySoundManager>(false, 0, 100);
  clickButton(*w);
  EXPECT_FALSE(w->isOn());
}

}  // namespace
