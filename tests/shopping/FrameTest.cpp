#include "engine/sound/SoundMixer.h"
#include "tests/shopping/ShoppingFixture.h"

// The game's frame and its welcome: the masked layers, the music, the fade layer that lets
// presses through, the sound control sliding in, the play button that answers once.

TEST_F(ShoppingTest, BuildsItsLayersUnderAMaskAndStartsTheMusic) {
  ASSERT_EQ(game->numChildren(), 2);
  auto container = std::dynamic_pointer_cast<engine::DisplayObjectContainer>(game->getChildAt(0));
  ASSERT_TRUE(container);
  EXPECT_EQ(container->mask(), game->getChildAt(1));
  ASSERT_EQ(container->numChildren(), 4);
  EXPECT_EQ(container->getChildAt(1), game->soundManager());
  EXPECT_EQ(container->getChildAt(2), game->before());
  EXPECT_EQ(container->getChildAt(3), game->shadowScreen());
  EXPECT_EQ(screenName(), "WelcomeScreen");
  EXPECT_EQ(engine.mixer().playingNames(), std::vector<std::string>{"BackgroundSound"});
  EXPECT_EQ(game->soundManager()->orientationSlider(), "left");
  // It fades in from white.
  EXPECT_GT(game->shadowScreen()->alpha(), 0.9);
  engine.advance(1100);
  EXPECT_EQ(game->shadowScreen()->alpha(), 0);
}

TEST_F(ShoppingTest, TheSoundControlSlidesIntoTheCornerOneSecondAfterEachScreen) {
  EXPECT_EQ(game->soundManager()->x(), 584);
  EXPECT_EQ(game->soundManager()->y(), -56);
  engine.advance(900);
  EXPECT_EQ(game->soundManager()->y(), -56);
  engine.advance(1200);
  EXPECT_EQ(game->soundManager()->y(), 10);
  toStreet();
  EXPECT_EQ(screenName(), "SelectionScreen");
  EXPECT_LT(game->soundManager()->y(), 0);
  engine.advance(2100);
  EXPECT_EQ(game->soundManager()->y(), 10);
}

TEST_F(ShoppingTest, PlayAnswersWhileInvisibleAndOnlyOnce) {
  EXPECT_EQ(find("play_btn")->alpha(), 0);
  EXPECT_FALSE(visible("logo_btn"));
  EXPECT_FALSE(visible("moreGames_btn"));
  click("play_btn");  // in its first 2.5 s, still transparent
  EXPECT_EQ(engine.mixer().startedNames().back(), "ClickSound");
  engine.advance(500);
  click("play_btn");  // during the fade to white: the screen is still there, the button dead
  engine.advance(450);
  EXPECT_EQ(screenName(), "WelcomeScreen");
  engine.advance(200);
  EXPECT_EQ(screenName(), "SelectionScreen");
  engine.advance(3000);
  EXPECT_EQ(screenName(), "SelectionScreen");
  EXPECT_EQ(game->shadowScreen()->alpha(), 0);
}

TEST_F(ShoppingTest, TheOpaqueFadeLayerLetsPressesThrough) {
  ASSERT_GT(game->shadowScreen()->alpha(), 0.9);
  engine::Point p = centreOf("play_btn");
  EXPECT_EQ(engine.stage().hitTarget(p.x, p.y), find("play_btn").get());
}

TEST_F(ShoppingTest, AGameTakenAwayLeavesNothingRunningButItsMusic) {
  openLocation(1);
  drop("dress_3");  // a sparkle burst, a fade, a pulse
  host->removeChild(game);
  EXPECT_EQ(engine.tweens().activeCount(), 0u);
  EXPECT_EQ(engine.enterFrameBroadcast().size(), 0u);
  EXPECT_EQ(engine.mixer().playingNames().front(), "BackgroundSound");  // the host silences it
  engine.mixer().stopAll();
  EXPECT_EQ(engine.pendingTasks(), 0u);  // no timer of the sparkles or the pulse is left
  std::weak_ptr<shopping::Application1> weak = game;
  game.reset();
  EXPECT_TRUE(weak.expired());
}
