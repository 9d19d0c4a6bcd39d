#include "tests/shopping/ShoppingFixture.h"

// The art the game's code stands on: every item of the table has a copy class of two frames
// whose card and held look are measured as their own size (a measure that reached far off the
// item would make drops land from anywhere and the held look sit off the finger).

namespace {
std::pair<double, double> cardSize(const std::string& category) {
  if (category == "dress" || category == "top" || category == "bottom") return {62, 96};
  if (category == "shoes") return {74, 74};
  if (category == "hair") return {76, 110};
  return {62, 60};
}
}  // namespace

TEST_F(ShoppingTest, EveryItemHasACopyWithAHeldLookOfItsOwnSize) {
  int items = 0;
  for (const auto& [key, location] : game->information().locations)
    for (const auto& [category, c] : location.category)
      for (const auto& item : c->objects) {
        ++items;
        auto copy = engine.classes().create<engine::MovieClip>(shopping::copyClassOf(item));
        ASSERT_TRUE(copy) << item;
        ASSERT_EQ(copy->totalFrames(), 2) << item;
        engine::Rectangle card = copy->getBounds(copy.get());
        // (a clipped drawing is measured unclipped: a few pixels over the card's edge)
        EXPECT_NEAR(card.width, cardSize(category).first + 2.5, 6) << item;
        EXPECT_NEAR(card.height, cardSize(category).second + 2.5, 6) << item;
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
      {"ResultScreen",
       {"photoContainer", "playAgain_btn", "banner_1_mc", "banner_2_mc", "photo_btn", "facebook_btn", "freeGames_mc",
        "logo_btn", "moreGames_btn"}},
  };
  for (const auto& [name, children] : screens) {
    auto screen = engine.classes().create<engine::MovieClip>(name);
    ASSERT_TRUE(screen) << name;
    for (const auto& child : children) EXPECT_TRUE(screen->getChildByName(child)) << name << "." << child;
  }
  auto location3 = engine.classes().create<engine::MovieClip>("LocationScreen_3");
  EXPECT_FALSE(location3->getChildByName("bag_3"));
  // The heroine before the mirror, where drops land, in her own look.
  auto hero = location3->getChildByName("hero");
  engine::Rectangle box = hero->getBounds(location3.get());
  EXPECT_GE(box.x, 90);
  EXPECT_LE(box.right(), 235);
  EXPECT_GE(box.y, 119);
  EXPECT_NEAR(box.bottom(), 470, 4);
}
