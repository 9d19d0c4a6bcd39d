#include "engine/events/MouseEvent.h"
#include "engine/sound/SoundMixer.h"
#include "story/orvane/Drag.h"
#include "story/orvane/Snd.h"
#include "tests/story/StoryFixture.h"

using story::Game;
using story::Level;

// Scenes driven by hand where counting frames or presses shows the behaviour best; the whole
// road through every scene is the story scripts'.
class SceneTest : public StoryTest {
 protected:
  void SetUp() override {
    StoryTest::SetUp();
    play();
  }
  size_t glowing() {
    size_t n = 0;
    for (const auto& w : Level::ingrArray)
      if (auto o = w.lock(); o && !o->filters().empty()) ++n;
    return n;
  }
};

TEST_F(SceneTest, TheCursorStandsForThePointerAndEveryClickSounds) {
  EXPECT_FALSE(engine.stage().isPointerVisible());
  cursorTo(100, 200);
  EXPECT_DOUBLE_EQ(Game::curs.lock()->x(), 100);
  EXPECT_DOUBLE_EQ(Game::curs.lock()->y(), 200);
  pressAt(300, 300);
  EXPECT_EQ(engine.mixer().startedNames().back(), "Click_snd");
}

TEST_F(SceneTest, TheHintGlowsFor100FramesAndRestsUntilThe241st) {
  scene(7);
  auto hint = onBack("hint_btn");
  ASSERT_TRUE(hint);
  cursorTo(586, 50);
  press();
  release();
  EXPECT_EQ(hint->currentFrame(), 3);
  EXPECT_EQ(engine.mixer().playingNames().back(), "Click_snd");
  engine.runFrames(1);  // the glow shows from the next frame
  EXPECT_EQ(glowing(), 1u);
  engine.runFrames(99);
  EXPECT_EQ(glowing(), 1u);
  engine.runFrames(1);
  EXPECT_EQ(glowing(), 0u) << "the glow lasts 100 frames";
  press();  // resting: nothing happens
  release();
  EXPECT_EQ(glowing(), 0u);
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
  for (const auto& w : Level::ingrArray) w.lock()->setFilters({shadow});
  pressAt(586, 50);
  for (const auto& w : Level::ingrArray) EXPECT_EQ(w.lock()->filters().size(), 1u);
  EXPECT_EQ(onBack("hint_btn")->currentFrame(), 3);
}

TEST_F(SceneTest, SceneTwoSearchesOnlyFromTheFourthPress) {
  scene(2);
  auto cloud = Level::cloud.lock();
  EXPECT_EQ(cloud->currentFrame(), 2);
  for (int frame : {3, 4, 5}) {
    pressAt(320, 300);
    EXPECT_EQ(cloud->currentFrame(), frame);
  }
  EXPECT_EQ(back()->currentFrame(), 1);
  pressAt(320, 300);
  EXPECT_EQ(back()->currentFrame(), 2);
  EXPECT_FALSE(cloud->getChildByName("circle_obj")->visible());
  EXPECT_EQ(Level::ingrArray.size(), 8u);
}

TEST_F(SceneTest, RubbingCountsOnlyFramesWhereThePointerMoved) {
  scene(10);
  cursorTo(205, 330);
  EXPECT_EQ(Level::count, 1);
  engine.runFrames(10);
  EXPECT_EQ(Level::count, 1) << "a still pointer does not rub";
  cursorTo(600, 50);  // off the mark
  cursorTo(210, 300);  // back on at another place: counts at once
  EXPECT_EQ(Level::count, 2);
}

TEST_F(SceneTest, PlayAgainBuildsTheProcessionBeforeThePressReachesTheHost) {
  scene(14);
  bool seen = false;
  auto listen = container->addEventListener(engine::MouseEvent::MOUSE_DOWN, [&](engine::Event& e) {
    auto* pressed = dynamic_cast<engine::DisplayObject*>(e.target());
    if (!pressed || pressed->name() != "playAgain_btn") return;
    seen = true;
    EXPECT_EQ(Game::levelId, 0);
    EXPECT_EQ(back()->getChildByName("palankin_obj") != nullptr, true);
    EXPECT_EQ(back()->currentFrame(), 1);
  });
  engine.runFrames(10);
  EXPECT_EQ(engine.mixer().playingNames(), (std::vector<std::string>{"Music1_mus", "Sucking_snd", "Crowd_snd"}));
  cursorTo(320, 422);
  press();
  EXPECT_TRUE(seen);
  EXPECT_EQ(engine.mixer().playingNames(), std::vector<std::string>{"Music1_mus"});
  EXPECT_FALSE(loose("hearts"));
}

TEST_F(SceneTest, LeavingInTheMiddleOfACarryLeavesNothingActingOnTheNextVisit) {
  scene(8);
  cursorTo(239, 213);
  press();
  cursorTo(150, 240);
  engine.mixer().stopAll();  // what the phone does as its back button ends the visit
  visit();
  EXPECT_EQ(Game::levelId, 7) << "the shared counter keeps its value until a new story starts";
  Level::count = 42;
  release();
  for (int i = 0; i < 60; ++i) cursorTo(100 + i, 200 + i);
  EXPECT_EQ(Level::count, 42);
  EXPECT_TRUE(loose("menu")) << "the new visit shows its menu";
  EXPECT_EQ(engine.mixer().playingNames(), std::vector<std::string>{"Music1_mus"});
  EXPECT_EQ(engine.enterFrameBroadcast().size(), 1u) << "only the new cursor follows the frames";
}
