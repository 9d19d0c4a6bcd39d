#include "tests/shopping/ShoppingFixture.h"

// The art the game's code stands on: every item of the table has a copy class of two frames
// whose held look is measured as about the item's size (a measure that reached far off the
// item would make drops land from anywhere).

TEST_F(ShoppingTest, EveryItemHasACopyWithAHeldLookOfItsOwnSize) {
  int items = 0;
  for (const auto& [key, location] : game->information().locations)
    for (const auto& [category, c] : location.category)
      for (const auto& item : c->objects) {
        ++items;
        auto copy = engine.classes().create<engine::MovieClip>(shopping::copyClassOf(item));
        ASSERT_TRUE(copy) << item;
        ASSERT_EQ(copy->totalFrames(), 2) << item;
        copy->gotoAndStop(2);
        engine::Rectangle r = copy->getRect(copy.get());
        EXPECT_GT(r.width, 20) << item;
        EXPECT_GT(r.height, 20) << item;
        EXPECT_LT(r.width, 240) << item;
        EXPECT_LT(r.height, 240) << item;
      }
  EXPECT_EQ(items, 79);  // 19 + 15 + 35 + 10
}

TEST_F(ShoppingTest, EveryScreenHoldsTheControlsTheCodeNames) {
  const std::vector<std::pair<std::string, std::vector<std::string>>> screens = {
      {"WelcomeScreen", {"play_btn", "logo_btn", "moreGames_btn"}},
      {"SelectionScreen", {"location_1_pic", "location_4_btn", "hero", "pay_btn", "logo_btn", "moreGames_btn"}},
      {"LocationScreen_1", {"hero", "reflection", "buy_btn", "next_btn", "dress_8", "top_7", "bottom_2"}},
      {"LocationScreen_3", {"hero", "reflection", "buy_btn", "next_btn", "bag_2", "bag_4", "glasses_6"}},
      {"FinalAnimationScreen", {"body", "logo_btn", "moreGames_btn"}},
      {"ResultScreen", {"photoContainer", "playAgain_btn", "banner_1_mc", "banner_2_mc", "photo_btn",
                        "facebook_btn", "freeGames_mc", "logo_btn", "moreGames_btn"}},
  };
  for (const auto& [name, children] : screens) {
    auto screen = engine.classes().create<engine::MovieClip>(name);
    ASSERT_TRUE(screen) << name;
    for (const auto& child : children) EXPECT_TRUE(screen->getChildByName(child)) << name << "." << child;
  }
  auto location3 = engine.classes().create<engine::MovieClip>("LocationScreen_3");
  EXPECT_FALSE(location3->getChildByName("bag_3"));
}
