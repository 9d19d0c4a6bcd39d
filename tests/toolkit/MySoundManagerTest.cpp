/*
 * Exercises the sound managers of both faces end to end: a volume goes into the local record, a
 * manager is built on it, and hovering, clicking and sliding act on its button and volume slider.
 * The checks follow the level to the places that must agree, namely the manager, the slider, the
 * button's frame, the record and the channels playing. The record has to be written before the
 * manager is made, since the starting volume comes from it. Shared steps run on both faces with
 * differences taken from the Faces table; the plain tests cover what belongs to one face.
 */
#include <filesystem>
#include <string>
#include <vector>

#include "engine/device/LocalStore.h"
#include "engine/display/BitmapData.h"
#include "engine/sound/SoundMixer.h"
#include "tests/toolkit/Faces.h"
#include "tests/toolkit/ToolkitFixture.h"

namespace {

constexpr double kS = 46;  // the games' button size

class MySoundManagerTest : public ToolkitTest {
 protected:
  // The name and path have to match the ones the managers use, or the tests would prepare and read
  // a different record.
  engine::LocalRecord& record() { return engine.store().getLocal("tolvanek", "/"); }
  void storeVolume(double v) { record().data()["volume"] = v; }
  // Empty when no volume has been written, which keeps "never stored" apart from a stored 0. The
  // entry must be a number, because the conversion to double fails on text.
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
  template <class M>
  std::shared_ptr<M> make(bool withSkin = true, double x = 100, double y = 100) {
    // Without a skin the manager draws its own button. It goes on the stage because the pointer
    // helpers find it by position.
    auto m = std::make_shared<M>(engine.context(), withSkin ? skin() : nullptr, kS, 0xFFFFFF, 0x990033, kS);
    m->setX(x);
    m->setY(y);
    stage().addChild(m);
    return m;
  }
  // Valid only for a manager made with a skin: the cast is unchecked, and a drawn button need not
  // be a MovieClip.
  int skinFrame(const toolkit::SoundManagerCore& m) {
    return std::static_pointer_cast<engine::MovieClip>(m.button())->currentFrame();
  }
  void clickButton(const toolkit::SoundManagerCore& m) {
    // The centre is mapped to the stage, so the click lands on the button wherever the manager
    // stands.
    engine::Point c = m.localToGlobal({kS / 2, kS / 2});
    stage().pointerDown(c.x, c.y);
    stage().pointerUp(c.x, c.y);
  }
  // Hovers the manager, waits for the slider, and clicks its track at this share.
  void slideTo(toolkit::SoundManagerCore& m, double share) {
    engine::Point over = m.localToGlobal({kS / 2, kS / 2});
    stage().pointerMove(over.x, over.y);
    // The slider starts out hidden behind its mask and takes time to glide out; a click before
    // that would miss the track.
    engine.advance(300);
    auto& track = *m.volumeControl()->track();
    // The extra half pixel keeps the point off the track's very edge at share 0, and is too small
    // a part of the track to count as a hundredth.
    engine::Point p = track.localToGlobal({m.volumeControl()->sliderWidth() * share + 0.5, 0});
    stage().pointerMove(p.x, p.y);
    stage().pointerDown(p.x, p.y);
    stage().pointerUp(p.x, p.y);
  }
};

// The same steps on both faces, with what each face does differently taken from its row.
template <class F>
class SoundManagerFaceTest : public MySoundManagerTest {
 protected:
  // Picks the manager class of the face under test, so the shared tests never name one.
  std::shared_ptr<typename F::MySoundManager> manager(bool withSkin = true, double x = 100, double y = 100) {
    return make<typename F::MySoundManager>(withSkin, x, y);
  }
};
TYPED_TEST_SUITE(SoundManagerFaceTest, Faces, FaceNames);

TYPED_TEST(SoundManagerFaceTest, AStoredVolumeAndTwoClicks) {
  this->storeVolume(0.3);
  auto m = this->manager();
  EXPECT_DOUBLE_EQ(m->volume(), 0.3);
  EXPECT_TRUE(m->isOn());
  EXPECT_EQ(this->skinFrame(*m), 1);
  EXPECT_DOUBLE_EQ(m->volumeControl()->share(), 0.3);
  this->clickButton(*m);
  EXPECT_EQ(m->volume(), 0);
  EXPECT_FALSE(m->isOn());
  EXPECT_EQ(this->skinFrame(*m), 2);
  // The record shows the difference between the faces: for Shopping it goes from 0.3 to 0 and then
  // 1, for Workout it stays at 0.3 through both clicks.
  EXPECT_EQ(this->stored(), TypeParam::kClicksAreStored ? 0 : 0.3);
  this->clickButton(*m);
  EXPECT_EQ(m->volume(), 1) << "switching on gives 1: full volume, or the initial level to come back to";
  EXPECT_EQ(this->stored(), TypeParam::kClicksAreStored ? 1 : 0.3);
  EXPECT_EQ(m->volumeControl()->share(), 1);
}

TYPED_TEST(SoundManagerFaceTest, AStoredZeroIsSilent) {
  this->storeVolume(0);
  auto m = this->manager();
  EXPECT_EQ(m->volume(), 0);
  EXPECT_EQ(m->volumeControl()->share(), 0);
  // On the workout face the button starts on although the volume is 0, so a first click only turns
  // it off. That extra click brings both faces to the same state, off and silent, before the
  // shared click below.
  if (TypeParam::kClicksAreStored) {
    EXPECT_FALSE(m->isOn());
    EXPECT_EQ(this->skinFrame(*m), 2);
  } else {
    EXPECT_TRUE(m->isOn()) << "the button starts on whatever was stored";
    EXPECT_EQ(this->skinFrame(*m), 1);
    this->clickButton(*m);
    EXPECT_FALSE(m->isOn());
    EXPECT_EQ(m->volume(), 0);
  }
  this->clickButton(*m);
  EXPECT_EQ(m->volume(), 1);
  EXPECT_EQ(this->stored(), TypeParam::kClicksAreStored ? 1 : 0);
}

TYPED_TEST(SoundManagerFaceTest, TheSliderAtZeroSwitchesOffAndAClickSwitchesBackOn) {
  auto m = this->manager();
  this->slideTo(*m, 0.46);
  EXPECT_DOUBLE_EQ(m->volume(), 0.46);
  // Unlike a click on the button, a move of the slider reaches the record on both faces.
  EXPECT_EQ(this->stored(), 0.46);
  this->slideTo(*m, 0);
  EXPECT_EQ(m->volume(), 0);
  EXPECT_FALSE(m->isOn());
  EXPECT_EQ(this->skinFrame(*m), 2);
  EXPECT_EQ(this->stored(), 0);
  this->clickButton(*m);
  EXPECT_TRUE(m->isOn());
  // Workout returns to 0.46, the last level above zero, whereas Shopping goes to full volume.
  EXPECT_DOUBLE_EQ(m->volume(), TypeParam::kClickAfterSliderAtZero);
  EXPECT_DOUBLE_EQ(m->volumeControl()->share(), TypeParam::kClickAfterSliderAtZero);
}

TYPED_TEST(SoundManagerFaceTest, ADamagedRecordLeavesFullVolume) {
  // Text in place of a number, and then a number out of range, must both end at 1. Each call to
  // manager() builds a new one, so the record is read afresh.
  this->record().data()["volume"] = "loud";
  EXPECT_EQ(this->manager()->volume(), 1);
  this->storeVolume(7);
  EXPECT_EQ(this->manager()->volume(), 1);
}

TYPED_TEST(SoundManagerFaceTest, SoundsFollowTheMasterVolumeAndLeaveWhenDone) {
  this->storeVolume(0.5);
  auto m = this->manager();
  auto key = m->addSound("ClickSound3", 0, 1, 0.5);
  ASSERT_TRUE(key);
  const auto channel = m->sounds().at(*key).sndChannel;
  // The channel plays at master volume times the sound's own factor: 0.5 × 0.5 = 0.25.
  EXPECT_DOUBLE_EQ(channel->soundTransform().volume, 0.25);
  EXPECT_EQ(channel->soundTransform().pan, 0);
  this->clickButton(*m);  // mute: every playing sound follows
  EXPECT_EQ(channel->soundTransform().volume, 0);
  // A muted sound still runs to its end, and its entry is removed then.
  this->engine.advance(5000);
  EXPECT_TRUE(m->sounds().empty());
}

TYPED_TEST(SoundManagerFaceTest, StartingFailsCleanly) {
  auto m = this->manager();
  // An unknown name throws and leaves no entry behind, whereas running out of channels below is an
  // ordinary empty result.
  EXPECT_THROW(m->addSound("NoSuchSound"), std::invalid_argument);
  EXPECT_TRUE(m->sounds().empty());
  for (size_t k = 0; k < engine::SoundMixer::kMaxChannels; ++k) ASSERT_TRUE(m->addSound("bgsnd1", 0, 1));
  EXPECT_EQ(m->addSound("ClickSound3"), std::nullopt) << "no channel left";
  // All channels are taken on both faces, but the workout manager keys its entries by name, so the
  // many playbacks of one sound share a single entry.
  EXPECT_EQ(m->sounds().size(), TypeParam::kKeyedByName ? 1 : engine::SoundMixer::kMaxChannels);
}

TYPED_TEST(SoundManagerFaceTest, OrientationsPlaceTheSliderBesideTheButton) {
  auto m = this->manager(true, 200, 300);
  auto mask = m->volumeControl()->mask();
  struct Case {
    std::string written, stored;
    double rotation, x, y;
    engine::Rectangle window;  // where the slider shows, relative to the manager
  };
  // For "left", the window of 3 kS by kS is turned by 180 degrees to span -3 kS to 0 across and
  // -kS to 0 down; the container's y of kS then lifts it back level with the button. An empty word
  // falls back to "right".
  std::vector<Case> cases = {
      {"left", "left", 180, 0, kS, {-3 * kS, 0, 3 * kS, kS}}, {"top", "top", -90, 0, 0, {0, -3 * kS, kS, 3 * kS}},
      {"bottom", "bottom", 90, kS, kS, {0, kS, kS, 3 * kS}},  {"", "right", 0, kS, 0, {kS, 0, 3 * kS, kS}},
      {"Right", "right", 0, kS, 0, {kS, 0, 3 * kS, kS}},
  };
  // One manager goes through all the cases in turn, so each orientation has to be set from scratch
  // and not added to the one before.
  for (const auto& c : cases) {
    m->setOrientationSlider(c.written);
    EXPECT_EQ(m->orientationSlider(), c.stored);
    auto cont = m->volumeControlCont();
    EXPECT_DOUBLE_EQ(cont->rotation(), c.rotation) << c.written;
    EXPECT_NEAR(cont->x(), c.x, 1e-9);
    EXPECT_NEAR(cont->y(), c.y, 1e-9);
    engine::Rectangle w = mask->getRect(m.get());
    EXPECT_NEAR(w.x, c.window.x, 1e-9) << c.written;
    EXPECT_NEAR(w.y, c.window.y, 1e-9) << c.written;
    EXPECT_NEAR(w.width, c.window.width, 1e-9) << c.written;
    EXPECT_NEAR(w.height, c.window.height, 1e-9) << c.written;
    engine::Rectangle pad = m->volumeControlContBg()->getRect(m.get());
    EXPECT_TRUE(pad.contains(kS / 2, kS / 2)) << "the hover pad covers the button: " << c.written;
  }
}

TYPED_TEST(SoundManagerFaceTest, TheSliderSlidesOutWhileThePointerRestsOnTheManager) {
  auto m = this->manager(true, 20, 100);
  auto slider = m->volumeControl();
  auto& stage = this->stage();
  // -3 kS is the slider's whole length, which puts it entirely outside its mask.
  EXPECT_EQ(slider->x(), -3 * kS);
  EXPECT_FALSE(m->volumeControlContBg()->visible());
  stage.pointerMove(m->x() + kS / 2, m->y() + kS / 2);
  EXPECT_TRUE(m->volumeControlContBg()->visible());
  // The hover pad appears at once on both faces; only the slider's own movement differs.
  EXPECT_EQ(slider->x(), TypeParam::kSlidesOutAtOnce ? 0 : -3 * kS) << "out at once, or gliding out";
  this->engine.advance(250);
  EXPECT_EQ(slider->x(), 0);
  // Along the slider the pointer stays over the manager.
  stage.pointerMove(m->x() + 3 * kS, m->y() + 2);
  this->engine.advance(250);
  EXPECT_EQ(slider->x(), 0);
  EXPECT_TRUE(m->volumeControlContBg()->visible());
  stage.pointerMove(m->x() + 3 * kS, m->y() + kS + 30);
  EXPECT_FALSE(m->volumeControlContBg()->visible());
  // After 200 ms the slider must be on its way but not yet home, between -46 and -138. So the way
  // back is a glide on both faces, even where the way out is a jump.
  this->engine.advance(200);
  EXPECT_LT(slider->x(), -kS);
  EXPECT_GT(slider->x(), -3 * kS);
  this->engine.advance(250);
  EXPECT_EQ(slider->x(), -3 * kS);
}

TYPED_TEST(SoundManagerFaceTest, TheDrawnButtonShowsASlashWhenOff) {
  auto m = this->manager(false, 0, 0);
  auto pixel = [&](double x, double y) {
    engine::BitmapData bd(1, 1, true, 0);
    bd.draw(*m, engine::Matrix::translation(-x, -y));
    // The mask drops the alpha byte, so the results compare directly with plain RGB colours.
    return bd.getPixel32(0, 0) & 0xFFFFFF;
  };
  // Just off the slash's line, inside the loudspeaker: light when on.
  EXPECT_EQ(pixel(kS / 2, kS / 2), 0xFFFFFFu);
  // Beside the loudspeaker the lit button paints its own square; the clear one lets the
  // manager's dark square show.
  EXPECT_EQ(pixel(4, kS / 2) == 0x990033u, !TypeParam::kButtonIsLit);
  this->clickButton(*m);
  EXPECT_FALSE(m->isOn());
  EXPECT_EQ(pixel(kS / 2, kS / 2), 0xFF0000u);
}

TYPED_TEST(SoundManagerFaceTest, TheVolumeSliderIsTheFacesOwnSlider) {
  auto m = this->manager();
  typename TypeParam::MySlider own(nullptr, 3 * kS, kS, 0x990033, 0xFFFFFF);
  own.setShare(1);
  m->volumeControl()->setShare(1);
  auto bandPixel = [](const engine::DisplayObject& slider) {
    engine::BitmapData bd(1, 1, true, 0);
    // The sampled point is on the track's line, 10 px from its start. With both shares at 1 the
    // band covers it and the knob is far away, so the pixel shows the band's opacity, which is
    // what tells the two faces' sliders apart.
    bd.draw(slider, engine::Matrix::translation(-kS / 2 - 10, -kS / 2));
    return bd.getPixel32(0, 0);
  };
  EXPECT_EQ(bandPixel(*m->volumeControl()), bandPixel(own));
}

// Only the shopping face takes a pan per sound and offers one from a stage position.
template <class M>
concept PansEachSound = requires(M m) {
  // These calls are only checked for whether they compile and are never run, so the sound's name
  // need not exist.
  m.addSound("x", 0, 0, 1, 0.5);
  m.panFromStage(1);
};
static_assert(PansEachSound<Shopping::MySoundManager>);
// This holds as soon as one of the two calls is not available for the workout manager.
static_assert(!PansEachSound<Workout::MySoundManager>);

TEST_F(MySoundManagerTest, TheRecordIsSharedAcrossVersionsAndRuns) {
  // The process id keeps test processes that run side by side out of each other's store, and the
  // removal clears whatever an earlier run left there.
  auto dir = std::filesystem::temp_directory_path() / ("toolkit-store-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  auto opts = options();
  opts.storeRoot = dir;
  {
    // This engine is gone before the next one starts, so the volume can only travel through the
    // store's folder. Shopping has to go first, because its clicks are stored and the workout
    // face's are not.
    engine::Engine shoppingRun(opts);
    auto shop = std::make_shared<Shopping::MySoundManager>(shoppingRun.context(), nullptr, kS);
    shoppingRun.stage().addChild(shop);
    engine::Point c = shop->localToGlobal({kS / 2, kS / 2});
    shoppingRun.stage().pointerDown(c.x, c.y);
    shoppingRun.stage().pointerUp(c.x, c.y);
    ASSERT_EQ(shop->volume(), 0);
  }
  {
    engine::Engine workoutRun(opts);
    auto workout = std::make_shared<Workout::MySoundManager>(workoutRun.context(), nullptr, kS);
    EXPECT_EQ(workout->volume(), 0) << "the workout game begins silent";
  }
  std::filesystem::remove_all(dir);
}

TEST_F(MySoundManagerTest, ShoppingSoundsHaveTheirOwnIdsClampedFactorsAndPans) {
  storeVolume(0.5);
  auto m = make<Shopping::MySoundManager>();
  auto id = m->addSound("ClickSound3", 0, 1, 0.5, 3);
  ASSERT_TRUE(id);
  // Searching backwards from position 0 can only match at the very start, so this checks the id's
  // prefix.
  EXPECT_EQ(id->rfind("sound_", 0), 0u);
  // The factor 2 is cut to 1, so the channel gets the master's 0.5 × 1 = 0.5. The pan of -0.25 is
  // in range and passes unchanged.
  auto id2 = m->addSound("ClickSound3", 0, 1, 2, -0.25);
  ASSERT_TRUE(id2);
  EXPECT_NE(*id, *id2);
  ASSERT_EQ(m->sounds().size(), 2u);
  const auto& e = m->sounds().at(*id);
  EXPECT_DOUBLE_EQ(e.sndChannel->soundTransform().volume, 0.25);
  EXPECT_DOUBLE_EQ(e.sndChannel->soundTransform().pan, 1) << "pans are clamped";
  EXPECT_DOUBLE_EQ(m->sounds().at(*id2).sndChannel->soundTransform().volume, 0.5) << "factors are clamped";
  EXPECT_DOUBLE_EQ(m->sounds().at(*id2).sndChannel->soundTransform().pan, -0.25);

  clickButton(*m);  // mute: every playing sound follows, keeping its pan
  EXPECT_EQ(m->sounds().at(*id).sndChannel->soundTransform().volume, 0);
  EXPECT_DOUBLE_EQ(m->sounds().at(*id).sndChannel->soundTransform().pan, 1);
  engine.advance(5000);
  EXPECT_TRUE(m->sounds().empty());
}

TEST_F(MySoundManagerTest, WorkoutSoundsAreKeptByNameAndARestartReplacesTheEntry) {
  auto m = make<Workout::MySoundManager>();
  auto first = m->addSound("ClickSound3", 0, 1, 0.5);
  ASSERT_EQ(first, "ClickSound3");
  auto firstChannel = m->sounds().at("ClickSound3").sndChannel;
  engine.advance(20);
  m->addSound("ClickSound3", 0, 1, 1.5);
  ASSERT_EQ(m->sounds().size(), 1u);
  EXPECT_EQ(m->sounds().at("ClickSound3").initVolume, 1.5) << "factors are handed on as given";
  // The second start takes over the entry under this name but does not stop the first channel.
  EXPECT_NE(m->sounds().at("ClickSound3").sndChannel, firstChannel);
  EXPECT_TRUE(firstChannel->isPlaying()) << "the earlier playback sounds on";
  clickButton(*m);
  // Muting goes through the entries, so it reaches the new channel only. The earlier one keeps its
  // 0.5, the full master volume times its factor of 0.5.
  EXPECT_EQ(m->sounds().at("ClickSound3").sndChannel->soundTransform().volume, 0);
  EXPECT_DOUBLE_EQ(firstChannel->soundTransform().volume, 0.5) << "out of the manager's reach";
  engine.advance(5000);
  EXPECT_TRUE(m->sounds().empty());
}

TEST_F(MySoundManagerTest, PanFromStage) {
  auto opts = options();
  opts.stageWidth = 640;
  opts.stageHeight = 480;
  engine::Engine wide(opts);
  auto m = std::make_shared<Shopping::MySoundManager>(wide.context());
  EXPECT_EQ(m->panFromStage(320), 0) << "off stage";
  wide.stage().addChild(m);
  struct Case {
    double x, pan;
  };
  // The pan is the distance from the middle divided by half the stage's width: at 480 it is (480 -
  // 320) / 320 = 0.5. Positions beyond either edge, even by 0.4 px, are clamped to -1 or 1.
  for (Case c : std::vector<Case>{{0, -1}, {320, 0}, {480, 0.5}, {640, 1}, {-5, -1}, {700, 1}, {-0.4, -1}})
    EXPECT_DOUBLE_EQ(m->panFromStage(c.x), c.pan) << c.x;
}

}  // namespace
