/*
 * Exercises the story's number helpers, glow effect, drag and sound state. The helpers are called
 * directly, while the other tests build on StoryTest, whose set-up gives them a running game. Time
 * moves only when frames are run, so a test sends pointer input, steps an exact number of frames
 * and then compares positions, filters or sounds with hand-worked values. Cursor moves made
 * through the fixture cost one frame; a press or a release costs none.
 */
#include <cmath>
#include <set>

#include "engine/display/Shape.h"
#include "story/orvane/Drag.h"
#include "story/orvane/Effects.h"
#include "story/orvane/IMath.h"
#include "story/orvane/Snd.h"
#include "tests/story/StoryFixture.h"

using story::orvane::Drag;
using story::orvane::Effects;
using story::orvane::IMath;

TEST(IMathTest, RndCoversZeroToNEvenlyAndEqualIsInclusive) {
  for (double r : {0.0, 0.3, 0.999999}) EXPECT_EQ(IMath::rnd(0, r), 0);
  // Seventy inputs from 0 to 69/70, ten for each of the seven results if these share the range
  // equally. The upper bound n is itself a result, so rnd(6, ...) can give 6.
  std::set<int> seen;
  for (int i = 0; i < 70; ++i) seen.insert(IMath::rnd(6, i / 70.0));
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(IMath::rnd(6, 0.999999), 6);
  // A gap equal to the tolerance still counts: 325 - 300 is 25 and passes, 25.5 does not.
  EXPECT_TRUE(IMath::equal(300, 325, 25));
  EXPECT_FALSE(IMath::equal(300, 325.5, 25));
  // In binary, 0.1 + 0.2 is slightly more than 0.3, so the call without a tolerance has to absorb
  // rounding.
  EXPECT_TRUE(IMath::equal(0.1 + 0.2, 0.3));
}

namespace {
// A plain box of w × h at (x, y) on the game.
std::shared_ptr<engine::Sprite> box(story::Game& game, double x, double y, double w, double h) {
  auto s = std::make_shared<engine::Sprite>();
  s->graphics().beginFill(0x336699);
  s->graphics().drawRect(0, 0, w, h);
  s->graphics().endFill();
  s->setX(x);
  s->setY(y);
  game.addChild(s);
  return s;
}
// Reads the last filter, since the glow is expected after any filter the object already had. The
// list must not be empty, and std::get throws if the last entry is not a glow.
double blurOf(const engine::DisplayObject& o) { return std::get<engine::GlowFilter>(o.filters().back()).blurX; }
}  // namespace

class EffectsTest : public StoryTest {};

TEST_F(EffectsTest, TheGlowPulsesEveryThirtyFramesAndResumesWhereItStopped) {
  auto obj = box(*game(), 10, 10, 40, 40);
  Effects eff;
  eff.pulseGlow_fnc(obj);
  std::vector<double> blurs;
  // blurs[i] is the blur after frame i + 1. It climbs 0.4 a frame from 2.0, reaching 8.0 after 15
  // frames (index 14), then falls by the same step back to 2.0 after 30 (index 29).
  for (int i = 0; i < 31; ++i) {
    engine.runFrames(1);
    blurs.push_back(blurOf(*obj));
  }
  EXPECT_NEAR(blurs[0], 2.4, 1e-9);
  EXPECT_NEAR(blurs[14], 8.0, 1e-9);
  EXPECT_NEAR(blurs[15], 7.6, 1e-9);
  EXPECT_NEAR(blurs[29], 2.0, 1e-9);
  EXPECT_NEAR(blurs[30], 2.4, 1e-9);  // the cycle starts again
  EXPECT_EQ(std::get<engine::GlowFilter>(obj->filters().back()).color, 0xFFFFCCu);
  for (int i = 0; i < 4; ++i) engine.runFrames(1);  // grown to 4.0
  eff.removePulseGlow_fnc(obj);
  EXPECT_TRUE(obj->filters().empty());
  engine.runFrames(3);
  EXPECT_TRUE(obj->filters().empty()) << "the pulse must stop with the glow";
  // The same Effects object must be used again, because it carries the pulse's place. The blur
  // goes on from 4.0 to 4.4 instead of restarting at 2.4, and the three frames without a glow did
  // not advance it.
  eff.pulseGlow_fnc(obj);
  engine.runFrames(1);
  EXPECT_NEAR(blurOf(*obj), 4.4, 1e-9);
}

TEST_F(EffectsTest, AnObjectKeepsTheFiltersItHadBeforeTheGlow) {
  auto obj = box(*game(), 10, 10, 40, 40);
  engine::DropShadowFilter shadow;
  obj->setFilters({shadow});
  Effects eff;
  eff.pulseGlow_fnc(obj, 0x00FF00);
  engine.runFrames(2);
  // The glow joins the shadow instead of replacing it, and removing the glow must leave the shadow
  // behind.
  ASSERT_EQ(obj->filters().size(), 2u);
  eff.removePulseGlow_fnc(obj);
  ASSERT_EQ(obj->filters().size(), 1u);
  EXPECT_TRUE(std::holds_alternative<engine::DropShadowFilter>(obj->filters()[0]));
}

// Gives each drag test a 40 px tool at home on (100, 100) and a 60 px target at (300, 100), and
// counts the PutEvents the tool sends.
class DragTest : public StoryTest {
 protected:
  void SetUp() override {
    // The base set-up comes first: the boxes are added to the game it creates.
    StoryTest::SetUp();
    tool = box(*game(), 100, 100, 40, 40);
    target = box(*game(), 300, 100, 60, 60);
    puts = 0;
    putListen = tool->addEventListener("PutEvent", [this](engine::Event&) { ++puts; });
  }
  // Picks the tool up at its middle and lets go with the tool's top left at (x, y).
  void carryTo(double x, double y) {
    // The grip is 20 px in from the tool's top left on both axes, which is why the release point
    // adds 20 to x and y.
    cursorTo(120, 120);
    press();
    cursorTo(x + 20, y + 20);
    release();
  }
  std::shared_ptr<engine::Sprite> tool, target;
  int puts = 0;
  engine::Connection putListen;
};

TEST_F(DragTest, APressBesideTheToolChangesNothing) {
  auto finger = engine.classes().create<engine::MovieClip>("Finger_obj");
  Drag drag(ctx(), state(), tool, target, finger);
  const double fingerX = finger->x();
  EXPECT_DOUBLE_EQ(fingerX, 100 - finger->width() / 2);
  // The press at (200, 300) misses the tool, which ends at 140. Moving on to the middle of the
  // target and letting go must then put nothing.
  cursorTo(200, 300);
  press();
  cursorTo(330, 130);
  release();
  engine.runFrames(2);
  EXPECT_EQ(tool->x(), 100);
  EXPECT_EQ(puts, 0);
  EXPECT_DOUBLE_EQ(finger->x(), fingerX);
}

TEST_F(DragTest, AOnePixelOverlapPutsTheToolOnceAndTheFingerGoes) {
  auto finger = engine.classes().create<engine::MovieClip>("Finger_obj");
  Drag drag(ctx(), state(), tool, target, finger, "right", "right");
  EXPECT_EQ(finger->rotation(), 180);
  // With its left edge at 261 the tool reaches 301, and the target starts at 300.
  carryTo(261, 100);  // the tool's right edge 1 px into the target
  EXPECT_EQ(puts, 1);
  EXPECT_EQ(finger->parent(), nullptr);
  // A tool that was put stays where it was dropped and does not fly home.
  EXPECT_EQ(tool->x(), 261);
  carryTo(300, 100);
  EXPECT_EQ(puts, 1) << "a drag puts once";
}

TEST_F(DragTest, AMissedDropFliesHome20PxAFrameAndSnapsWithin25) {
  auto finger = engine.classes().create<engine::MovieClip>("Finger_obj");
  Drag drag(ctx(), state(), tool, target, finger);
  cursorTo(120, 120);
  press();
  EXPECT_DOUBLE_EQ(finger->x(), 300 - finger->width() / 2) << "the finger moves beside the target";
  cursorTo(420, 320);  // the tool's top left at (400, 300): 300 px right of home, 200 px down
  release();
  EXPECT_EQ(tool->x(), 400);
  // Letting go does not move the tool; the flight starts with the next frame. After 13 frames it
  // is at 400 - 260 = 140, and one more step would bring it to 120, inside the 25 px snapping
  // range.
  for (int frame = 1; frame <= 13; ++frame) {
    engine.runFrames(1);
    EXPECT_EQ(tool->x(), 400 - 20 * frame) << "frame " << frame;
  }
  engine.runFrames(1);  // the 14th frame: 20 px off, home at once
  EXPECT_EQ(tool->x(), 100);
  EXPECT_EQ(tool->y(), 100);
  EXPECT_DOUBLE_EQ(finger->x(), 300 - finger->width() / 2) << "the finger stays beside the target";
  // Still armed: a second carry puts it.
  carryTo(310, 110);
  EXPECT_EQ(puts, 1);
}

// A finger lands and lifts with no frame between its moves: the pick-up and the drop are
// tested where it is then, not where the cursor stood at the last frame.
TEST_F(DragTest, ATouchPicksUpAndPutsWhereTheFingerIsWithNoFrameBetween) {
  Drag drag(ctx(), state(), tool, target);
  cursorTo(500, 300);  // the cursor stands far from the tool at the last frame
  // The cursor stands 3 px right of and below the pointer, so pointer (117, 117) means cursor
  // (120, 120), the tool's middle. The later (327, 127) means (330, 130), which less the 20 px
  // grip puts the tool at 310.
  auto on = stagePoint(117, 117);
  engine.stage().pointerDown(on.x, on.y);
  auto over = stagePoint(327, 127);
  engine.stage().pointerMove(over.x, over.y);
  engine.runFrames(1);
  EXPECT_EQ(tool->x(), 310) << "picked up on the first press, carried to the finger";
  engine.stage().pointerUp(over.x, over.y);
  EXPECT_EQ(puts, 1);
}

TEST_F(DragTest, TenPixelsOffHomeSnapsOnTheFirstFrame) {
  Drag drag(ctx(), state(), tool, target);
  // Ten pixels is already within the 25 px range, so there is no 20 px step that could overshoot
  // home.
  carryTo(100, 110);
  engine.runFrames(1);
  EXPECT_EQ(tool->x(), 100);
  EXPECT_EQ(tool->y(), 100);
}

class SndTest : public StoryTest {};

TEST_F(SndTest, TheSoundButtonTwiceResumesTheMusicToTheWholeMillisecond) {
  ASSERT_TRUE(snd().musicTrigger);
  engine.runFrames(37);
  auto btn = engine.classes().create<engine::MovieClip>("Sound_btn");
  game()->addChild(btn);
  // Clicks straight at the button's origin without running a frame, so the music cannot play on
  // between reading its position and stopping it.
  auto click = [&] {
    auto c = btn->localToGlobal({0, 0});
    engine.stage().pointerDown(c.x, c.y);
    engine.stage().pointerUp(c.x, c.y);
  };
  const double heard = snd().musicChannel->position();
  click();
  EXPECT_FALSE(snd().musicTrigger);
  EXPECT_FALSE(snd().kept.soundTrigger);
  // The place is kept as a whole number, dropping the fraction: 1233.7 would be kept as 1233. The
  // music therefore resumes at the floor of what was heard, and the 20 silent frames add nothing.
  EXPECT_EQ(snd().kept.musicPosition, static_cast<int>(heard));
  EXPECT_EQ(btn->currentFrame(), 2);
  // The plip of the pointer coming over it sounded before; the click itself is silent.
  EXPECT_EQ(engine.mixer().playingNames(), std::vector<std::string>{"Click3_snd"});
  engine.runFrames(20);
  click();
  EXPECT_TRUE(snd().musicTrigger);
  EXPECT_TRUE(snd().kept.soundTrigger);
  EXPECT_DOUBLE_EQ(snd().musicChannel->position(), std::floor(heard));
}

TEST_F(SndTest, StopAllSoundsKeepsTheMusicOnlyWhenItIsOnAndAsked) {
  engine.runFrames(10);
  snd().playSound_fnc(11);
  snd().stopAllSounds_fnc(true);
  EXPECT_EQ(engine.mixer().playingNames(), std::vector<std::string>{"Music1_mus"});
  // The kept place is a whole millisecond while the channel reports fractions, hence the tolerance
  // of 1.
  const int at = snd().kept.musicPosition;
  EXPECT_NEAR(snd().musicChannel->position(), at, 1);
  snd().music_fnc();  // off
  snd().playSound_fnc(10);
  // The same argument as before, but with the music switched off nothing at all may go on playing.
  snd().stopAllSounds_fnc(true);
  EXPECT_EQ(engine.mixer().channelCount(), 0u);
  snd().music_fnc();
}

TEST_F(SndTest, AnEffectIsOverWhenItHasPlayedOutOrBeenStopped) {
  // Clearing both pointers recreates the state in which no effect has been played yet.
  snd().sound = nullptr;
  snd().soundChannel = nullptr;
  EXPECT_TRUE(snd().getEndSound_fnc()) << "before any effect, the next may start";
  snd().playSound_fnc(6, 2);
  EXPECT_FALSE(snd().getEndSound_fnc());
  engine.runFrames(19);  // Massage_snd lasts 0.60 s
  EXPECT_TRUE(snd().getEndSound_fnc());
  snd().playSound_fnc(6, 2);
  // Stops the effect through the mixer, not through Snd, so the end has to be noticed from the
  // sound itself.
  engine.mixer().stopAll();
  EXPECT_TRUE(snd().getEndSound_fnc());
}
