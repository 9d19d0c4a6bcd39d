/*
 * Plays single scenes through pointer input and counted frames. Set-up presses the menu's play
 * button, a test jumps to the scene it needs, and the results are read from the level state, the
 * display objects and the mixer's lists of sounds. Exact counts depend on what the helpers cost:
 * moving the cursor runs one frame, pressAt runs two, and a bare press or release runs none. Level
 * objects are held weakly by the story, so they are locked before use.
 */
#include "engine/events/MouseEvent.h"
#include "engine/sound/SoundMixer.h"
#include "engine/sound/VoicePlayer.h"
#include "story/orvane/Drag.h"
#include "story/orvane/Snd.h"
#include "tests/story/StoryFixture.h"

// Scenes driven by hand where counting frames or presses shows the behaviour best; the whole
// road through every scene is the story scripts'.
class SceneTest : public StoryTest {
 protected:
  void SetUp() override {
    StoryTest::SetUp();
    play();
  }
  // Counts the ingredients still alive that carry at least one filter. It does not look at the
  // kind of filter, so it stands for the glow only where nothing else sets one.
  size_t glowing() {
    size_t n = 0;
    for (const auto& w : state().level.ingrArray)
      if (auto o = w.lock(); o && !o->filters().empty()) ++n;
    return n;
  }
};

TEST_F(SceneTest, TheCursorStandsForThePointerAndEveryClickSounds) {
  EXPECT_FALSE(engine.stage().isPointerVisible());
  cursorTo(100, 200);
  EXPECT_DOUBLE_EQ(state().game.curs.lock()->x(), 100);
  EXPECT_DOUBLE_EQ(state().game.curs.lock()->y(), 200);
  pressAt(300, 300);
  EXPECT_EQ(engine.mixer().startedNames().back(), "Click_snd");
}

TEST_F(SceneTest, TheHintGlowsFor100FramesAndRestsUntilThe241st) {
  scene(7);
  auto hint = onBack("hint_btn");
  ASSERT_TRUE(hint);
  // The move runs its frame before the press, so the count of hint frames starts at zero with the
  // press.
  cursorTo(586, 50);
  press();
  release();
  EXPECT_EQ(hint->currentFrame(), 3);
  EXPECT_EQ(engine.mixer().playingNames().back(), "Click_snd");
  engine.runFrames(1);  // the glow shows from the next frame
  EXPECT_EQ(glowing(), 1u);
  // Frame 1 plus these 99 make the 100 glowing frames; the next one, the 101st, clears the glow.
  engine.runFrames(99);
  EXPECT_EQ(glowing(), 1u);
  engine.runFrames(1);
  EXPECT_EQ(glowing(), 0u) << "the glow lasts 100 frames";
  press();  // resting: nothing happens
  release();
  EXPECT_EQ(glowing(), 0u);
  // 101 + 139 = 240 frames since the press, the last on which the button still rests. The press
  // made during the rest must not have restarted the count.
  engine.runFrames(139);
  EXPECT_EQ(hint->currentFrame(), 3);
  engine.runFrames(1);
  EXPECT_EQ(hint->currentFrame(), 1) << "ready again on the 241st frame";
  press();
  release();
  engine.runFrames(1);
  EXPECT_EQ(glowing(), 1u);
}

TEST_F(SceneTest, TheHintLeavesAnObjectThatAlreadyHasFiltersAlone) {
  scene(7);
  engine::DropShadowFilter shadow;
  // With a filter on every ingredient the hint has none left to light. The button still goes to
  // its resting frame, so the press was taken.
  for (const auto& w : state().level.ingrArray) w.lock()->setFilters({shadow});
  pressAt(586, 50);
  for (const auto& w : state().level.ingrArray) EXPECT_EQ(w.lock()->filters().size(), 1u);
  EXPECT_EQ(onBack("hint_btn")->currentFrame(), 3);
}

TEST_F(SceneTest, SceneTwoSearchesOnlyFromTheFourthPress) {
  scene(2);
  auto cloud = state().level.cloud.lock();
  EXPECT_EQ(cloud->currentFrame(), 2);
  // The first three presses only turn the cloud, from frame 2 to 5. The fourth, at the same place,
  // turns the background to frame 2 and hides the circle.
  for (int frame : {3, 4, 5}) {
    pressAt(320, 300);
    EXPECT_EQ(cloud->currentFrame(), frame);
  }
  EXPECT_EQ(back()->currentFrame(), 1);
  pressAt(320, 300);
  EXPECT_EQ(back()->currentFrame(), 2);
  EXPECT_FALSE(cloud->getChildByName("circle_obj")->visible());
  EXPECT_EQ(state().level.ingrArray.size(), 8u);
}

// A spoken cloud listens for every frame only while it is shown: listening for good kept each
// scene's cloud alive after the scene, one more with every play of it.
TEST_F(SceneTest, SpokenCloudsGoWithTheirScenes) {
  ctx().voices().setEnabled(true);
  std::vector<size_t> objects;
  // Held weakly, so that the test itself does not keep the first cloud alive.
  std::weak_ptr<engine::MovieClip> first;
  for (int visit = 0; visit < 5; visit++) {
    scene(2);
    engine.runFrames(2);
    if (visit == 0) first = state().level.cloud;
    objects.push_back(engine::DisplayObject::liveObjects());
  }
  EXPECT_TRUE(first.expired());
  // Compared from the second play on, because only then was the scene entered from an earlier play
  // of itself. Three more plays must leave the number of live objects unchanged.
  EXPECT_EQ(objects[4], objects[1]) << "display objects after the second play and the fifth";
}

TEST_F(SceneTest, RubbingCountsOnlyFramesWhereThePointerMoved) {
  scene(10);
  cursorTo(205, 330);
  EXPECT_EQ(state().level.count, 1);
  engine.runFrames(10);
  EXPECT_EQ(state().level.count, 1) << "a still pointer does not rub";
  // Moving off the mark adds nothing, so the return brings the count from 1 to exactly 2.
  cursorTo(600, 50);   // off the mark
  cursorTo(210, 300);  // back on at another place: counts at once
  EXPECT_EQ(state().level.count, 2);
}

TEST_F(SceneTest, PlayAgainBuildsTheProcessionBeforeThePressReachesTheHost) {
  scene(14);
  // The checks inside the listener run only if the button's press arrives there; without this flag
  // the test would pass when it never did.
  bool seen = false;
  // Listens on the container above the game, where the host would hear the press. By then the
  // button must already have reset the level counter and built the first background.
  auto listen = container->addEventListener(engine::MouseEvent::MOUSE_DOWN, [&](engine::Event& e) {
    auto* pressed = dynamic_cast<engine::DisplayObject*>(e.target());
    if (!pressed || pressed->name() != "playAgain_btn") return;
    seen = true;
    EXPECT_EQ(state().game.levelId, 0);
    EXPECT_EQ(back()->getChildByName("palankin_obj") != nullptr, true);
    EXPECT_EQ(back()->currentFrame(), 1);
  });
  engine.runFrames(10);
  EXPECT_EQ(engine.mixer().playingNames(), (std::vector<std::string>{"Music1_mus", "Sucking_snd", "Crowd_snd"}));
  cursorTo(320, 422);
  press();
  EXPECT_TRUE(seen);
  // The closing scene's own sounds end with the press, while the music plays on.
  EXPECT_EQ(engine.mixer().playingNames(), std::vector<std::string>{"Music1_mus"});
  EXPECT_FALSE(loose("hearts"));
}

TEST_F(SceneTest, LeavingInTheMiddleOfACarryLeavesNothingActingOnTheNextVisit) {
  scene(8);
  // Holding the old game keeps its state alive after the visit, so anything it still does would
  // show.
  auto left = game();  // the visit left, still alive off the stage
  cursorTo(239, 213);
  press();
  cursorTo(150, 240);
  engine.mixer().stopAll();  // what the phone does as its back button ends the visit
  visit();
  EXPECT_EQ(left->state().game.levelId, 7);
  EXPECT_EQ(state().game.levelId, 0) << "the new visit counts from its own start";
  // A marker value: if the old carry still acted on the new visit, the release or the 60 moves
  // below could change it.
  state().level.count = 42;
  release();
  for (int i = 0; i < 60; ++i) cursorTo(100 + i, 200 + i);
  EXPECT_EQ(state().level.count, 42);
  EXPECT_TRUE(loose("menu")) << "the new visit shows its menu";
  EXPECT_EQ(engine.mixer().playingNames(), std::vector<std::string>{"Music1_mus"});
  // One listener left means that neither the old cursor nor the interrupted drag still runs on
  // frames.
  EXPECT_EQ(engine.enterFrameBroadcast().size(), 1u) << "only the new cursor follows the frames";
}

TEST_F(SceneTest, SceneThreeTurnsItsMarkAtItsCountsAndTheCupFliesHomeWhenLetGo) {
  scene(3);
  cursorTo(60, 390);
  press();
  // Rubs by stepping between two points 6 px apart, since a still pointer does not count. It stops
  // as soon as the count is reached, and the limit of 400 moves keeps a count that stands still
  // from looping for ever.
  auto rubTo = [&](int count) {
    for (int i = 0; state().level.count < count && i < 400; ++i) cursorTo(250 + (i % 2) * 6, 300 + (i % 2) * 6);
  };
  rubTo(40);
  auto circle = loose("arrowCircle");
  EXPECT_LT(circle->scaleX(), 0) << "mirrored at 40";
  // One short of 80 the mark must still be the same object; the next counted frame swaps it.
  rubTo(79);
  EXPECT_EQ(loose("arrowCircle"), circle);
  rubTo(80);
  auto arrow = loose("arrowCircle");
  ASSERT_NE(arrow, circle) << "the straight arrow replaces the circle at 80";
  EXPECT_EQ(arrow->rotation(), 0);
  const std::vector<std::pair<int, double>> turns = {{100, 180}, {120, 90}, {140, -90}};
  // Checks both sides of each threshold: at 99 the arrow is not yet at 180, at 100 it is.
  for (auto [count, rotation] : turns) {
    rubTo(count - 1);
    EXPECT_NE(arrow->rotation(), rotation);
    rubTo(count);
    EXPECT_EQ(arrow->rotation(), rotation) << "at " << count;
  }
  release();
  // Enough frames for the cup to fly back to (15, 350) from where it was let go.
  engine.runFrames(30);
  auto cup = loose("cup");
  EXPECT_EQ(cup->x(), 15);
  EXPECT_EQ(cup->y(), 350);
  EXPECT_FALSE(arrow->visible()) << "the mark hides once the cup is home";
  // Picking the cup up again at its home brings the mark back, at x 280.
  cursorTo(60, 390);
  press();
  engine.runFrames(1);
  EXPECT_TRUE(arrow->visible());
  EXPECT_EQ(arrow->x(), 280);
}

TEST_F(SceneTest, SceneThirteenRestsThirtyFiveFramesAfterEachBreath) {
  scene(13);
  auto cloud = state().level.cloud.lock();
  // Counts cursor moves, each of which runs one frame. The loops give up at 100, and the check for
  // 25 then fails instead of the test hanging.
  int rubs = 0;
  while (cloud->currentFrame() != 15 && rubs < 100) cursorTo(205 + (rubs++ % 2) * 6, 330);
  EXPECT_EQ(rubs, 25) << "the push takes 25 counted frames";
  auto arrow = loose("arrowCircle");
  EXPECT_EQ(arrow->y(), 270);
  rubs = 0;
  while (arrow->visible() && rubs < 100) cursorTo(205 + (rubs++ % 2) * 6, 262);
  EXPECT_EQ(rubs, 25) << "and so does a breath";
  EXPECT_FALSE(arrow->visible());
  EXPECT_FALSE(cloud->visible());
  // The last rub's own frame hid the arrow and the cloud, so these are the 35 full frames of rest
  // after it.
  engine.runFrames(35);
  EXPECT_FALSE(arrow->visible());
  engine.runFrames(1);
  EXPECT_TRUE(arrow->visible()) << "shown again on the 36th frame";
  EXPECT_TRUE(cloud->visible());
}

TEST_F(SceneTest, ScenesFiveAndSixTakeAPressPerPageAndTwoPresses) {
  // A picture book of one page goes on at the first Next.
  engine.classes().registerClass("Background3_bkg", [](engine::Context& c) {
    auto page = std::make_shared<engine::MovieClip>();
    auto next = std::make_shared<engine::MovieClip>();
    next->setName("next_btn");
    next->graphics().beginFill(0x44AA66);
    next->graphics().drawRect(-60, -36, 120, 72);
    next->setX(480);
    next->setY(430);
    page->addChild(next);
    return page;
  });
  scene(5);
  pressAt(480, 430);
  // The counter is one less than the scene's number, so 5 means scene 6 has begun.
  EXPECT_EQ(state().game.levelId, 5);
  auto cloud = state().level.cloud.lock();
  EXPECT_EQ(cloud->currentFrame(), 8);
  EXPECT_FALSE(onBack("next_btn")->visible());
  // The cloud starts at frame 8 and moves one frame a press; Next stays hidden at 9 and appears at
  // 10.
  pressAt(320, 100);
  EXPECT_FALSE(onBack("next_btn")->visible());
  pressAt(320, 100);
  EXPECT_EQ(cloud->currentFrame(), 10);
  EXPECT_TRUE(onBack("next_btn")->visible());
  pressAt(320, 100);
  EXPECT_EQ(cloud->currentFrame(), 10) << "the cloud stops listening at its last phrase";
}

// The candle brought to the midwife is only hidden: each visit of the birth left one more on
// the game, still playing its flame, and a long play slowed frame by frame.
TEST_F(SceneTest, TheBirthSceneTakesItsCandleAwayWhenItEnds) {
  // Makes n moves, one frame each, between two points 6 px apart so that the pointer never rests.
  auto rub = [&](double x, double y, int n) {
    for (int i = 0; i < n; ++i) cursorTo(x + (i % 2) * 6, y + (i % 2) * 6);
  };
  // Carries in four equal steps, with a frame after the press, before the release and after it, so
  // that frame-driven code sees each stage.
  auto drag = [&](double ax, double ay, double bx, double by) {
    cursorTo(ax, ay);
    press();
    engine.runFrames(1);
    for (int i = 1; i <= 4; ++i) cursorTo(ax + (bx - ax) * i / 4, ay + (by - ay) * i / 4);
    engine.runFrames(1);
    release();
    engine.runFrames(1);
  };
  scene(13);
  rub(205, 330, 28);
  // A breath needs 25 counted frames, and 28 leaves a margin. The 37 frames then outlast the 35 of
  // rest, so the next breath starts with the arrow shown.
  for (int breath = 0; breath < 6; ++breath) {
    rub(205, 262, 28);
    engine.runFrames(37);
  }
  drag(65, 424, 410, 330);
  drag(521, 403, 410, 330);
  // The pointer keeps the candle alive past the scene's end, so that its parent can still be
  // checked. A missing parent shows it was taken off the display, not just hidden as before.
  auto candle = loose("candle");
  ASSERT_TRUE(candle) << "the candle was brought";
  EXPECT_FALSE(candle->visible());
  scene(14);
  EXPECT_FALSE(loose("candle"));
  EXPECT_EQ(candle->parent(), nullptr);
}
