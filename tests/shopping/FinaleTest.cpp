/*
 * Plays a whole round of shopping, then follows the finale to the result photo and the play again
 * button. payEverything() is the common start and leaves the final animation on screen. From there
 * the tests step the body with runFrames and let the fade pass with advance. The items bought
 * decide what the photo must show.
 */
#include "engine/sound/SoundMixer.h"
#include "tests/shopping/ShoppingFixture.h"

// The finale stepped to "end", the result photo, and play again.

class FinaleTest : public ShoppingTest {
 protected:
  // Buys in every shop and pays; the finale is built.
  void payEverything() {
    // The item for location n is at n - 1, and location 3 also gets a bag. The number in a name is
    // the frame expected on the hero later, as 6 for top_6.
    const char* items[] = {"top_6", "shoes_14", "hat_4", "hair_8"};
    for (int n = 1; n <= 4; ++n) {
      openLocation(n);
      drop(items[n - 1]);
      if (n == 3) drop("bag_8");
      click("buy_btn");
      leaveLocation();
    }
    click("pay_btn");
    engine.advance(1000);
    engine.runFrames(1);
  }
};

TEST_F(FinaleTest, TheBodyStepsToEndAndTheResultFollows) {
  payEverything();
  ASSERT_EQ(screenName(), "FinalAnimationScreen");
  EXPECT_FALSE(visible("logo_btn"));
  auto body = std::dynamic_pointer_cast<engine::MovieClip>(find("body"));
  const int start = body->currentFrame();
  // Counts from wherever the body already is. From frame 3 it would run 120 - 3 - 1 = 116 frames
  // and stand on 119.
  engine.runFrames(120 - start - 1);
  EXPECT_EQ(body->currentFrame(), 119);
  // One frame before the end there must be no fade yet, which ties its start to frame 120.
  EXPECT_EQ(game->shadowScreen()->alpha(), 0);
  engine.runFrames(1);
  EXPECT_EQ(body->currentFrame(), 120);
  engine.runFrames(2);
  EXPECT_GT(game->shadowScreen()->alpha(), 0);  // the fade to the result began at once
  engine.advance(1000);
  ASSERT_EQ(screenName(), "ResultScreen");
  for (const char* hidden : {"logo_btn", "moreGames_btn", "banner_1_mc", "banner_2_mc", "freeGames_mc", "photo_btn",
                             "facebook_btn", "photoContainer.logo_btn"})
    EXPECT_FALSE(visible(hidden)) << hidden;
  EXPECT_EQ(frameOf("photoContainer.hero.top"), 6);
  EXPECT_TRUE(visible("photoContainer.hero.top"));
  // No dress was bought, so that part must stay hidden.
  EXPECT_FALSE(visible("photoContainer.hero.dress"));
  EXPECT_EQ(frameOf("photoContainer.hero.shoes"), 14);
  EXPECT_EQ(frameOf("photoContainer.hero.bag"), 8);
  // No fringe was bought by itself; it follows hair_8.
  EXPECT_EQ(frameOf("photoContainer.hero.fringe"), 8);
  EXPECT_EQ(frameOf("photoContainer.reflection.hero.hat"), 4);
  EXPECT_EQ(frameOf("photoContainer.reflection.hero.hair"), 8);
}

TEST_F(FinaleTest, PlayAgainAnswersWhileTransparentAndLeavesTheNodeEmptyAndDetached) {
  payEverything();
  // 125 frames carry the body past 120, and the second after that covers the fade.
  engine.runFrames(125);
  engine.advance(1000);
  ASSERT_EQ(screenName(), "ResultScreen");
  EXPECT_LT(find("playAgain_btn")->alpha(), 0.5);
  auto again = find("playAgain_btn");
  engine::Point p = centreOf("playAgain_btn");
  EXPECT_EQ(engine.stage().hitTarget(p.x, p.y), again.get());  // the name the host looks for
  click(p);
  // Nothing is advanced after the press, so the game must take itself down within the click. The
  // fixture's pointer keeps it alive to be looked at.
  EXPECT_EQ(game->parent(), nullptr);
  EXPECT_EQ(game->currentScreen(), nullptr);
  EXPECT_EQ(game->before()->numChildren(), 0);
  EXPECT_TRUE(host->isPlaying());
  EXPECT_EQ(engine.mixer().playingNames().front(), "BackgroundSound");
  // The button was still fading in when it was pressed, so that tween has to be ended too.
  EXPECT_EQ(engine.tweens().activeCount(), 0u);
}
