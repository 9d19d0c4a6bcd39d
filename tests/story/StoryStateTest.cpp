/*
 * Checks where the story's state lives: what passes from one visit to the next within an engine,
 * and that two engines share none of it. One test changes the state, starts a new visit and looks
 * at what remains. The other runs a second engine beside the fixture's and acts on both in turn.
 */
#include "app/ClassList.h"
#include "engine/sound/SoundChannel.h"
#include "tests/story/StoryFixture.h"

// What one visit owns and what the next one keeps.
class StoryStateTest : public StoryTest {};

TEST_F(StoryStateTest, ANewVisitKeepsOnlyTheEffectsSwitchAndTheMusicsPlace) {
  play();
  scene(7);
  ASSERT_EQ(state().level.ingrArray.size(), 7u);
  state().level.count = 5;
  engine.runFrames(20);
  // Both calls are switches: effects go off, then the music, which stores its place as it stops.
  snd().soundTrigger_fnc();
  snd().music_fnc();
  const int stoppedAt = snd().kept.musicPosition;
  ASSERT_GT(stoppedAt, 1);
  engine.mixer().stopAll();
  visit();

  EXPECT_EQ(state().game.levelId, 0);
  EXPECT_EQ(state().level.count, 0);
  EXPECT_TRUE(state().level.ingrArray.empty());
  EXPECT_FALSE(state().level.back.lock());
  EXPECT_FALSE(snd().kept.soundTrigger) << "the effects switch holds in the next visit";
  ASSERT_TRUE(snd().musicTrigger) << "every start turns the music on";
  // Resumed where the last visit stopped it, one frame on.
  EXPECT_NEAR(snd().musicChannel->position(), stoppedAt, 34);
  // Counted after the new visit has started its music, so only a sound from the click could raise
  // it.
  const size_t started = engine.mixer().startedNames().size();
  pressAt(300, 300);
  EXPECT_EQ(engine.mixer().startedNames().size(), started) << "effects off: the click is silent";
}

TEST_F(StoryStateTest, TwoEnginesSideBySideEachPlayTheirOwnStory) {
  // The fixture registers classes and runs frames for its own engine only, so this one needs both
  // done by hand.
  engine::Engine other(options());
  app::registerAllClasses(other.classes());
  auto box = std::make_shared<engine::Sprite>();
  other.stage().addChild(box);
  auto preloader = other.classes().create<engine::DisplayObjectContainer>("Preloader1");
  box->addChild(preloader);
  other.runFrames(1);
  auto otherGame = preloader->getChild<story::Game>("game");
  ASSERT_TRUE(otherGame);
  story::StoryState& theirs = otherGame->state();

  play();
  scene(5);
  theirs.snd.soundTrigger_fnc();
  auto menu = std::dynamic_pointer_cast<engine::DisplayObjectContainer>(theirs.game.menu.lock());
  // Pressed by stage position, because the pointer helpers reach only the fixture's engine.
  auto at = menu->getChildByName("play_btn")->localToGlobal({0, 0});
  other.stage().pointerDown(at.x, at.y);
  other.stage().pointerUp(at.x, at.y);
  other.runFrames(1);

  ASSERT_TRUE(theirs.level.back.lock()) << "the other story built its first scene";
  EXPECT_EQ(theirs.game.levelId, 0);
  EXPECT_EQ(state().game.levelId, 4) << "its start did not reset this story's counter";
  EXPECT_NE(state().level.back.lock(), theirs.level.back.lock());
  EXPECT_TRUE(snd().kept.soundTrigger) << "its effects switch is its own";
  pressAt(300, 300);
  EXPECT_EQ(engine.mixer().startedNames().back(), "Click_snd");
}
