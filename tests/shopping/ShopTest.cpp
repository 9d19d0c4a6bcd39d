/*
 * Plays whole shop visits with pointer events and checks what the player would see and hear and
 * what the records hold. A test opens with toStreet or openLocation, which press Play when it is
 * still needed and wait out the change of screen; drop, drag, click and leaveLocation carry the
 * visit on. Lookups go to the screen shown at that moment, so "hero.hat" reads the shop's heroine
 * before leaving and the street's after it. A record's buy has three states: null for untouched,
 * false for tried on, true for bought or barred.
 */
#include <variant>

#include "engine/sound/SoundMixer.h"
#include "tests/shopping/ShoppingFixture.h"

// The shops: dragging, dropping, taking off, buying, leaving, and the street between them.

namespace {
// The glow on the street is an applied filter too, so the kind of filter is checked and not just
// whether there is one.
bool tinted(const engine::DisplayObject& o) {
  for (const auto& f : o.appliedFilters())
    if (std::holds_alternative<engine::ColorMatrixFilter>(f)) return true;
  return false;
}
}  // namespace

TEST_F(ShoppingTest, ADressDropBarsTopAndBottomAndPulsesBuy) {
  openLocation(1);
  EXPECT_FALSE(visible("buy_btn"));
  drop("dress_4");
  EXPECT_EQ(frameOf("hero.dress"), 4);
  EXPECT_EQ(frameOf("reflection.hero.dress"), 4);
  EXPECT_FALSE(visible("dress_4"));
  EXPECT_FALSE(visible("hero.top"));
  EXPECT_FALSE(visible("hero.bottom"));
  // The bar is written as buy = true, the same value a purchase leaves, although no top was
  // bought.
  EXPECT_EQ(record("top").buy, true);
  EXPECT_TRUE(visible("buy_btn"));
  EXPECT_EQ(engine.mixer().startedNames().back(), "MagicSound");
  // drop() runs no frame after letting go, so this reads the very start of the fade.
  EXPECT_LT(find("hero.dress")->alpha(), 0.5);  // fading in, with sparkles over it
  EXPECT_EQ(game->before()->numChildren(), 1);
  engine.advance(600);
  EXPECT_EQ(find("hero.dress")->alpha(), 1);
}

TEST_F(ShoppingTest, ATopAfterTheDressBringsTheDressBackToItsShelfAndBuysTheTop) {
  openLocation(1);
  drop("dress_4");
  drop("top_3");
  EXPECT_FALSE(visible("hero.dress"));
  EXPECT_TRUE(visible("hero.bottom"));
  // An item's number is its frame and frame 1 is her own look, so this bottom is hers and not one
  // off the shelf.
  EXPECT_EQ(frameOf("hero.bottom"), 1);
  EXPECT_TRUE(visible("dress_4"));
  EXPECT_FALSE(visible("top_3"));
  click("buy_btn");
  EXPECT_EQ(engine.mixer().startedNames().back(), "PaymentSound");
  EXPECT_FALSE(visible("buy_btn"));
  EXPECT_EQ(record("top").buy, true);
  EXPECT_TRUE(game->information().location("location_1")->completed);
  // The top was bought, the dress was barred by it and the bottom was never tried, yet one
  // purchase closes an item of each.
  for (const char* item : {"dress_2", "top_5", "bottom_7"}) {
    EXPECT_TRUE(tinted(*find(item))) << item;
    EXPECT_FALSE(find(item)->mouseEnabled()) << item;
  }
}

TEST_F(ShoppingTest, ADressLeftWithoutBuyingLeavesTopAndBottomBarred) {
  openLocation(1);
  drop("dress_6");
  leaveLocation();
  // Leaving resets the dress record, but the bars it set stay: top keeps buy = true, where taking
  // the dress off by a click would have lifted it.
  EXPECT_EQ(record("dress").currentObject, 1u);
  EXPECT_FALSE(record("dress").buy.has_value());
  EXPECT_FALSE(game->information().location("location_1")->completed);
  EXPECT_FALSE(tinted(*find("location_1_btn")));
  openLocation(1);
  EXPECT_TRUE(tinted(*find("top_2")));
  EXPECT_TRUE(tinted(*find("bottom_2")));
  EXPECT_FALSE(tinted(*find("dress_2")));
  drag("top_2", {onHero()});  // locked: no copy, nothing changes
  EXPECT_EQ(record("top").buy, true);
  EXPECT_TRUE(visible("top_2"));
}

TEST_F(ShoppingTest, AMissedDropPutsTheItemBackAndChangesNothing) {
  openLocation(2);
  // The shoe rests for one frame at (420, 300) and is let go over another item of the shelf, whose
  // centre is worked out before the drag starts.
  drag("shoes_5", {{420, 300}, centreOf("shoes_16")});
  EXPECT_TRUE(visible("shoes_5"));
  EXPECT_FALSE(visible("buy_btn"));
  // Null and not false: a missed drop must not count as trying the shoes on.
  EXPECT_FALSE(record("shoes").buy.has_value());
  EXPECT_EQ(std::dynamic_pointer_cast<engine::DisplayObjectContainer>(find("objectConteiner"))->numChildren(), 0);
}

TEST_F(ShoppingTest, TheCopyFollowsTheFingerAtOnceAndAWobblyReleaseOnTheHeroineDrops) {
  openLocation(3);
  engine::Point from = centreOf("glasses_4");
  // The press alone makes the copy; it stands in the layer before any move or frame.
  engine.stage().pointerDown(from.x, from.y);
  auto layer = std::dynamic_pointer_cast<engine::DisplayObjectContainer>(find("objectConteiner"));
  ASSERT_EQ(layer->numChildren(), 1);
  auto copy = layer->getChildAt(0);
  EXPECT_EQ(copy->name(), "glasses_4");
  EXPECT_EQ(copy->x(), from.x);
  for (engine::Point p : {engine::Point{400, 200}, {300, 260}, {306, 250}, {180, 210}, {176, 214}}) {
    engine.stage().pointerMove(p.x, p.y);
    // no frame in between: the copy stands under the finger, its middle held
    EXPECT_EQ(copy->x(), p.x);
    EXPECT_EQ(copy->y(), p.y);
    // Position alone would not show art drawn off its own origin, so the middle of the drawn
    // bounds is compared with the finger as well.
    engine::Rectangle b = copy->getBounds(&engine.stage());
    EXPECT_NEAR(b.x + b.width / 2, p.x, 1);
    EXPECT_NEAR(b.y + b.height / 2, p.y, 1);
  }
  // A release between the two lenses, where nothing is drawn, still lands on the copy.
  engine.stage().pointerUp(178, 212);
  EXPECT_EQ(frameOf("hero.glasses"), 4);
  EXPECT_EQ(layer->numChildren(), 0);
}

TEST_F(ShoppingTest, AReleaseOffTheCopyDropsNothing) {
  openLocation(3);
  engine::Point from = centreOf("hat_3");
  engine.stage().pointerDown(from.x, from.y);
  engine.stage().pointerMove(700, 300);  // past the game's edge: the copy stops at x 640
  // The finger is 60 px beyond the copy's x of 640, so the release misses the copy and the drag
  // goes on without a new press.
  engine.stage().pointerUp(700, 300);
  auto layer = std::dynamic_pointer_cast<engine::DisplayObjectContainer>(find("objectConteiner"));
  ASSERT_EQ(layer->numChildren(), 1);
  EXPECT_EQ(layer->getChildAt(0)->x(), 640);
  engine::Point hero = onHero();
  engine.stage().pointerMove(hero.x, hero.y);  // it still follows
  engine.stage().pointerUp(hero.x, hero.y);
  EXPECT_EQ(frameOf("hero.hat"), 3);
}

TEST_F(ShoppingTest, TakingOffKeepsBuyWhileSomethingIsStillTried) {
  openLocation(3);
  drop("earrings_5");
  drop("hat_2");
  ASSERT_EQ(run("click **.LocationScreen_3.hero.hat"), 0) << err.str();
  EXPECT_EQ(frameOf("hero.hat"), 1);
  EXPECT_FALSE(record("hat").buy.has_value());
  EXPECT_TRUE(visible("hat_2"));
  // The earrings are still at buy = false, and one tried item is enough to keep the button; it
  // goes when they come off too.
  EXPECT_TRUE(visible("buy_btn"));
  ASSERT_EQ(run("click **.LocationScreen_3.hero.earrings"), 0) << err.str();
  EXPECT_EQ(frameOf("hero.earrings"), 1);
  EXPECT_FALSE(visible("buy_btn"));
  // A part not tried on does nothing when clicked.
  size_t sounds = engine.mixer().startedNames().size();
  ASSERT_EQ(run("click **.LocationScreen_3.hero.hair"), 0) << err.str();
  EXPECT_EQ(engine.mixer().startedNames().size(), sounds);
}

TEST_F(ShoppingTest, BuyingOneCategoryLeavesTheOthersOpenInTheSameVisit) {
  openLocation(3);
  drop("earrings_3");
  click("buy_btn");
  EXPECT_TRUE(tinted(*find("earrings_8")));
  // Unlike the dress, top and bottom of shop 1, the bags stay open after the earrings are bought.
  EXPECT_FALSE(tinted(*find("bag_4")));
  drop("bag_4");
  EXPECT_TRUE(visible("buy_btn"));
  click("buy_btn");
  EXPECT_EQ(record("bag").buy, true);
  EXPECT_EQ(record("earrings").currentObject, 3u);
  leaveLocation();
  EXPECT_TRUE(tinted(*find("location_3_pic")));
  EXPECT_FALSE(find("location_3_btn")->mouseEnabled());
  // A sold shop ignores the click. 2100 is the wait openLocation uses, so a click that was
  // accepted would have changed the screen by then.
  click("location_3_btn");
  engine.advance(2100);
  EXPECT_EQ(screenName(), "SelectionScreen");
}

TEST_F(ShoppingTest, NextWithoutBuyingTakesEveryTriedItemOff) {
  openLocation(3);
  drop("beads_6");
  drop("glasses_2");
  leaveLocation();
  EXPECT_EQ(frameOf("hero.beads"), 1);
  EXPECT_EQ(frameOf("hero.glasses"), 1);
  EXPECT_FALSE(game->information().location("location_3")->completed);
  EXPECT_TRUE(find("location_3_btn")->mouseEnabled());
}

TEST_F(ShoppingTest, AHairdoShowsOnHairAndFringeAndEitherTakesItOff) {
  openLocation(4);
  drop("hair_7");
  EXPECT_EQ(frameOf("hero.hair"), 7);
  EXPECT_EQ(frameOf("hero.fringe"), 7);
  EXPECT_EQ(frameOf("reflection.hero.fringe"), 7);
  EXPECT_FALSE(visible("hair_7"));
  // Hair and fringe show one record, so a click on the fringe has to put both back to frame 1.
  ASSERT_EQ(run("click **.LocationScreen_4.hero.fringe"), 0) << err.str();
  EXPECT_EQ(frameOf("hero.hair"), 1);
  EXPECT_EQ(frameOf("hero.fringe"), 1);
  EXPECT_TRUE(visible("hair_7"));
}

TEST_F(ShoppingTest, TwoQuickLocationClicksChooseTheFirst) {
  toStreet();
  click("location_2_pic");
  EXPECT_EQ(engine.mixer().startedNames().back(), "MagicSound");
  // The first choice is still in view, so this click must neither replace currentLocation nor tint
  // its own button.
  click("location_4_btn");
  EXPECT_EQ(game->information().currentLocation, "location_2");
  EXPECT_TRUE(tinted(*find("location_2_btn")));
  EXPECT_FALSE(tinted(*find("location_4_btn")));
  engine.advance(1000);
  EXPECT_EQ(screenName(), "SelectionScreen");  // the choice stays in view for a second
  // 1000 + 1100 makes the 2100 that the fixture waits for a change of screen.
  engine.advance(1100);
  EXPECT_EQ(screenName(), "LocationScreen_2");
}

TEST_F(ShoppingTest, ADropDuringTheFadeAfterNextStaysTried) {
  openLocation(2);
  click("next_btn");
  engine.advance(300);
  // Next takes tried items off, yet a drop 300 into the fade survives, so the taking off has to be
  // done before this point and not when the street appears.
  drop("shoes_12");
  engine.advance(1800);
  EXPECT_EQ(screenName(), "SelectionScreen");
  EXPECT_EQ(frameOf("hero.shoes"), 12);
  EXPECT_EQ(record("shoes").buy, false);
  openLocation(2);
  EXPECT_EQ(frameOf("hero.shoes"), 12);
  // The shoes are still at buy = false from the last visit, but that does not bring the button
  // back on entering.
  EXPECT_FALSE(visible("buy_btn"));
  EXPECT_TRUE(visible("shoes_12"));  // the shelf is as the art places it until the next change
}

TEST_F(ShoppingTest, TheStreetGlowsUnderThePointerAndOffersPayOnceEveryShopSold) {
  toStreet();
  engine::Point p = centreOf("location_1_pic");
  engine.stage().pointerMove(p.x, p.y);
  engine.advance(400);
  // Pointing at the picture lights the button as well, since both stand for the same shop.
  for (const char* c : {"location_1_pic", "location_1_btn"}) {
    ASSERT_FALSE(find(c)->appliedFilters().empty()) << c;
    EXPECT_EQ(std::get<engine::GlowFilter>(find(c)->appliedFilters()[0]).alpha, 1) << c;
  }
  engine.stage().pointerMove(5, 300);
  engine.advance(400);
  EXPECT_TRUE(find("location_1_pic")->appliedFilters().empty());
  EXPECT_FALSE(visible("pay_btn"));

  const char* items[] = {"dress_2", "shoes_3", "bracelet_4", "hair_5"};
  // The street is already shown, so openLocation skips Play. Item n - 1 of the list belongs to
  // shop n: hair_5, at index 3, is sold in shop 4.
  for (int n = 1; n <= 4; ++n) {
    openLocation(n);
    drop(items[n - 1]);
    click("buy_btn");
    leaveLocation();
  }
  EXPECT_TRUE(visible("pay_btn"));
  for (int n = 1; n <= 4; ++n) EXPECT_TRUE(tinted(*find("location_" + std::to_string(n) + "_pic")));
  // Bought items stay on her.
  EXPECT_EQ(frameOf("hero.dress"), 2);
  EXPECT_EQ(frameOf("hero.bracelet"), 4);
  EXPECT_EQ(frameOf("hero.fringe"), 5);
  // It pulses until pressed.
  engine.advance(500);
  EXPECT_LT(find("pay_btn")->alpha(), 1);
  click("pay_btn");
  EXPECT_EQ(engine.mixer().startedNames().back(), "PaymentSound");
  engine.advance(1100);
  EXPECT_EQ(screenName(), "FinalAnimationScreen");
}
