/*
 * Plays the dressing screen by script and checks that thumbnails, hero and stored choices agree.
 * Each test but the sparkle one replays the game's road up to the kDressup marker, clicks items by
 * name, and then reads the display tree. A part of the hero shows item n on its frame n, so frame
 * numbers stand for what is worn.
 */
#include <variant>

#include "engine/raster/Filters.h"
#include "tests/workout/WorkoutFixture.h"

// The wardrobe: grey and inert for the chosen item, free for the others, the hero dressed by
// the clicks, the sparkles' budget, and the choices kept across a replay.

namespace {
// Must match a whole line of the alone script, as road() compares complete lines and stops just
// before it; without a match the road would run on to the script's end.
const char* kDressup = "expect $screen == \"DressupScreen3\"";

// The first colour matrix found decides. Its three colour rows are the same weights, which sum to
// 1, and the values are compared exactly, so a slightly different grey counts as not grey.
bool isGrey(const engine::DisplayObject& o) {
  for (const auto& f : o.filters())
    if (auto* m = std::get_if<engine::ColorMatrixFilter>(&f))
      return m->matrix == std::array<double, 20>{0.3086, 0.6094, 0.082, 0, 0, 0.3086, 0.6094, 0.082, 0, 0,
                                                 0.3086, 0.6094, 0.082, 0, 0, 0,      0,      0,     1, 0};
  return false;
}
}  // namespace

class WardrobeTest : public WorkoutTest {
 protected:
  std::shared_ptr<engine::Sprite> thumb(const std::string& name) { return find<engine::Sprite>(name); }
  // A missing thumbnail ends only this helper, not the calling test; the trace names the item that
  // failed.
  void expectChosen(const std::string& name, bool chosen) {
    SCOPED_TRACE(name);
    auto t = thumb(name);
    ASSERT_TRUE(t);
    EXPECT_EQ(isGrey(*t), chosen);
    EXPECT_EQ(t->mouseEnabled(), !chosen);
    EXPECT_EQ(t->buttonMode(), !chosen);
  }
};

TEST_F(WardrobeTest, AChoiceGreysItsThumbnailFreesTheOldOneAndDressesTheHero) {
  ASSERT_EQ(run(road("", kDressup)), 0) << err.str();
  for (const char* chosen : {"dress_1", "headdress_1", "earrings_1", "shoes_1"}) expectChosen(chosen, true);
  for (const char* free : {"dress_2", "dress_11", "headdress_7", "earrings_4", "shoes_6"}) expectChosen(free, false);

  ASSERT_EQ(run("click **.dress_4\nwait 600\n"), 0) << err.str();
  expectChosen("dress_4", true);
  expectChosen("dress_1", false);
  auto hero = find<engine::DisplayObjectContainer>("hero");
  ASSERT_TRUE(hero);
  EXPECT_EQ(hero->getChild<engine::MovieClip>("dress")->currentFrame(), 4);
  // Only the clicked kind changes; the shoes stay on their first item.
  EXPECT_EQ(hero->getChild<engine::MovieClip>("shoes")->currentFrame(), 1);
  EXPECT_TRUE(find("next_btn")->visible());

  // The chosen thumbnail takes no press: the click goes by it.
  ASSERT_EQ(run("click **.dress_4\nexpect $_information.dress.dress.currentDress == 4\n"), 0) << err.str();
}

TEST_F(WardrobeTest, TheSparkleBudgetIsATenthOfThePartsWidthAndHeight) {
  struct Case {
    double w, h;
    uint32_t budget;
  };
  // (120 + 180) / 10 is 30 and (100 + 30) / 10 is 13; 9 by 0 gives 0.9, which is cut to 0 rather
  // than rounded to 1.
  for (const Case& c : {Case{120, 180, 30}, Case{100, 30, 13}, Case{9, 0, 0}}) {
    engine::Sprite part;
    part.graphics().beginFill(0);
    part.graphics().drawRect(0, 0, c.w, c.h);
    part.graphics().endFill();
    EXPECT_EQ(workout::Application3::_sparkleBudgetFunc(part), c.budget) << c.w << " x " << c.h;
  }
}

TEST_F(WardrobeTest, AReplayKeepsTheChoicesAndShowsThemOnTheHeroAfterTheFirstClick) {
  ASSERT_EQ(run(road("", kDressup) + "click **.dress_4\nclick **.shoes_2\nclick **.next_btn\nwait 2100\n"), 0)
      << err.str();
  // Looked up inside the photo container, since a search for "hero" from the game's root returns
  // the first match in the tree.
  auto photoHero =
      find<engine::DisplayObjectContainer>("photoContainer")->getChild<engine::DisplayObjectContainer>("hero");
  EXPECT_EQ(photoHero->getChild<engine::MovieClip>("dress")->currentFrame(), 4);
  EXPECT_EQ(photoHero->getChild<engine::MovieClip>("shoes")->currentFrame(), 2);
  EXPECT_EQ(photoHero->getChild<engine::MovieClip>("headdress")->currentFrame(), 1);

  // The second road starts with the gym button's click itself, because road() includes its first
  // marker and leaves out the last.
  ASSERT_EQ(run("wait 2000\nclick **.playAgain_btn\nwait 3200\n" + road("click **.gotoGym_btn", kDressup)), 0)
      << err.str();
  EXPECT_EQ(game->screenName(), "DressupScreen3");
  expectChosen("dress_4", true);
  expectChosen("shoes_2", true);
  expectChosen("dress_1", false);
  EXPECT_FALSE(find("next_btn")->visible());
  auto hero = find<engine::DisplayObjectContainer>("hero");
  // The thumbnails already show the kept choices, but the hero stays on frame 1 until something is
  // clicked.
  EXPECT_EQ(hero->getChild<engine::MovieClip>("dress")->currentFrame(), 1);

  // A single click on a headdress also brings back dress 4 and shoes 2, and shows the next button
  // again.
  ASSERT_EQ(run("click **.headdress_3\nframes 2\n"), 0) << err.str();
  EXPECT_EQ(hero->getChild<engine::MovieClip>("dress")->currentFrame(), 4);
  EXPECT_EQ(hero->getChild<engine::MovieClip>("shoes")->currentFrame(), 2);
  EXPECT_EQ(hero->getChild<engine::MovieClip>("headdress")->currentFrame(), 3);
  EXPECT_TRUE(find("next_btn")->visible());
}
