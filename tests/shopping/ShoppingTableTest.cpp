/*
 * Works the shopping table with no game around it, writing a category's fields as the game would
 * and then letting applyExclusions settle its rivals. The buy field has three states: empty when
 * nothing is tried on, false for an item being tried, true for one bought or barred. Frame 1 is
 * the heroine's own look and shelf items start at frame 2. A dress excludes top and bottom, while
 * top and bottom go together, and the tests follow buy, visibility and frame through these
 * changes.
 */
#include <gtest/gtest.h>

#include "shopping/ShoppingTable.h"

// The shopping table alone: its first content, the bars between the dress family, the shelf
// rule and the dotted paths scripts read.

using shopping::ShoppingTable;

namespace {
// Returns the optional itself, since empty and false mean different things. The category must
// exist, as the pointer is not checked.
std::optional<bool> buyOf(const ShoppingTable& t, const std::string& c) { return t.category(c)->buy; }
bool shown(const ShoppingTable& t, const std::string& c) { return t.category(c)->visibility; }

// Tries an item on as a drop does.
void tryOn(ShoppingTable& t, const std::string& item) {
  // The fields are set before applyExclusions, which judges by them. For "dress_4" the dress gets
  // buy false and frame 4, and the call then bars and hides top and bottom.
  auto c = t.category(shopping::categoryOfItem(item));
  c->buy = false;
  c->currentObject = shopping::frameOfItem(item);
  c->visibility = true;
  t.applyExclusions(shopping::categoryOfItem(item));
}
// Takes a category off as a click on the heroine does.
void takeOff(ShoppingTable& t, const std::string& category) {
  auto c = t.category(category);
  c->currentObject = 1;
  // Emptied, not set to false: false would mean that frame 1 is being tried on, and the bars on
  // the rivals would not lift.
  c->buy.reset();
  c->visibility = true;
  t.applyExclusions(category);
}
}  // namespace

TEST(ShoppingTable, StartsWithElevenCategoriesAndNoBagThree) {
  ShoppingTable t = ShoppingTable::initial();
  EXPECT_FALSE(t.currentLocation);
  std::vector<std::string> keys;
  size_t items = 0;
  for (const auto& [l, loc] : t.locations) {
    EXPECT_FALSE(loc.completed);
    for (const auto& [k, c] : loc.category) {
      keys.push_back(k);
      items += c->objects.size();
      EXPECT_EQ(c->currentObject, 1u) << k;
      EXPECT_FALSE(c->buy.has_value()) << k;
      // Top and bottom start hidden because she begins in her own dress.
      EXPECT_EQ(c->visibility, k != "top" && k != "bottom") << k;
    }
  }
  EXPECT_EQ(keys, (std::vector<std::string>{"dress", "top", "bottom", "shoes", "bracelet", "beads", "earrings", "hat",
                                            "bag", "glasses", "hair"}));
  EXPECT_EQ(items, 79u);
  // Six names for frames 2 to 8, so a bag's frame has to come from its name and not from its place
  // in the list.
  EXPECT_EQ(t.category("bag")->objects,
            (std::vector<std::string>{"bag_2", "bag_4", "bag_5", "bag_6", "bag_7", "bag_8"}));
  EXPECT_EQ(t.category("shoes")->objects.back(), "shoes_16");
  EXPECT_EQ(t.category("hair")->objects.front(), "hair_2");
}

TEST(ShoppingTable, ADressBarsTopAndBottomAndATopBarsTheDress) {
  ShoppingTable t = ShoppingTable::initial();
  tryOn(t, "dress_4");
  EXPECT_EQ(buyOf(t, "top"), true);
  EXPECT_EQ(buyOf(t, "bottom"), true);
  EXPECT_FALSE(shown(t, "top"));
  EXPECT_FALSE(shown(t, "bottom"));
  EXPECT_FALSE(t.shelfShows("dress_4"));

  // The dress had barred the top, and trying one on turns that round: the top's buy goes from true
  // to false and the dress's from false to true.
  tryOn(t, "top_3");
  EXPECT_EQ(buyOf(t, "dress"), true);
  EXPECT_FALSE(shown(t, "dress"));
  EXPECT_TRUE(shown(t, "bottom"));  // her own bottom, frame 1
  EXPECT_EQ(t.category("bottom")->currentObject, 1u);
  EXPECT_EQ(t.category("dress")->currentObject, 4u);  // the barred dress keeps its frame...
  EXPECT_TRUE(t.shelfShows("dress_4"));               // ...but is not worn, so it is on its shelf
  EXPECT_FALSE(t.shelfShows("top_3"));
}

TEST(ShoppingTable, TakingOffLiftsOrKeepsTheBars) {
  // The three optionals are the buy states expected after taking off, where empty means no bar,
  // and the three flags tell which pieces are then drawn.
  struct Case {
    std::vector<std::string> tried;
    std::string takenOff;
    std::optional<bool> dress, top, bottom;
    bool dressShown, topShown, bottomShown;
  };
  const Case cases[] = {
      // a dress taken off lifts the bars on top and bottom; her own dress is back
      {{"dress_2"}, "dress", std::nullopt, std::nullopt, std::nullopt, true, false, false},
      // a top taken off leaves the dress barred; her own tee shows with the bottom
      {{"top_5"}, "top", true, std::nullopt, std::nullopt, false, true, true},
      {{"bottom_6"}, "bottom", true, std::nullopt, std::nullopt, false, true, true},
  };
  for (const auto& c : cases) {
    ShoppingTable t = ShoppingTable::initial();
    for (const auto& item : c.tried) tryOn(t, item);
    takeOff(t, c.takenOff);
    EXPECT_EQ(buyOf(t, "dress"), c.dress) << c.takenOff;
    EXPECT_EQ(buyOf(t, "top"), c.top) << c.takenOff;
    EXPECT_EQ(buyOf(t, "bottom"), c.bottom) << c.takenOff;
    EXPECT_EQ(shown(t, "dress"), c.dressShown) << c.takenOff;
    EXPECT_EQ(shown(t, "top"), c.topShown) << c.takenOff;
    EXPECT_EQ(shown(t, "bottom"), c.bottomShown) << c.takenOff;
    EXPECT_EQ(t.category(c.takenOff)->currentObject, 1u);
  }
}

TEST(ShoppingTable, ABoughtOrBarredFamilyMemberChangesNothing) {
  ShoppingTable t = ShoppingTable::initial();
  tryOn(t, "top_3");
  // A bought top has the same buy value as a barred one, and neither may touch the dress: its bar
  // from the try-on has to survive both calls below.
  t.category("top")->buy = true;  // bought
  t.applyExclusions("top");
  t.applyExclusions("bottom");  // the bottom is untouched: null, its partner's bar stands
  EXPECT_EQ(buyOf(t, "dress"), true);
  EXPECT_FALSE(shown(t, "dress"));
  // Shoes are outside the dress family, so the call neither bars nor marks anything.
  t.applyExclusions("shoes");
  EXPECT_EQ(buyOf(t, "shoes"), std::nullopt);
}

TEST(ShoppingTable, TheFringeNamesTheHairRecordFromTheFirstHairChange) {
  ShoppingTable t = ShoppingTable::initial();
  EXPECT_FALSE(t.location("location_4")->find("fringe"));
  tryOn(t, "hair_7");
  const auto& cats = t.location("location_4")->category;
  ASSERT_EQ(cats.size(), 2u);
  EXPECT_EQ(cats[1].first, "fringe");
  EXPECT_EQ(cats[1].second.get(), cats[0].second.get());  // the same record, not a copy
  EXPECT_FALSE(t.shelfShows("hair_7"));
  takeOff(t, "hair");
  EXPECT_EQ(t.location("location_4")->category.size(), 2u);  // named once
  // Only hair was written by takeOff. The fringe reads 1 as well because both names lead to one
  // record.
  EXPECT_EQ(t.category("fringe")->currentObject, 1u);
}

TEST(ShoppingTable, DottedPathsReadTheTable) {
  ShoppingTable t = ShoppingTable::initial();
  // A value that is null comes back as a value and prints as "null", while a path that leads
  // nowhere gives an empty optional.
  EXPECT_EQ(t.valueAt("currentLocation")->format(), "null");
  EXPECT_EQ(t.valueAt("locations.location_1.category.dress.buy")->format(), "null");
  EXPECT_EQ(t.valueAt("locations.location_3.completed")->format(), "false");
  EXPECT_EQ(t.valueAt("locations.location_3.category.bag.objects")->asList().size(), 6u);
  EXPECT_EQ(t.valueAt("locations.location_4.category")->format(), "[\"hair\"]");
  // Three ways to miss: a category not yet named, a location that does not exist, and a field the
  // record does not have.
  EXPECT_FALSE(t.valueAt("locations.location_4.category.fringe.currentObject"));
  EXPECT_FALSE(t.valueAt("locations.location_5.completed"));
  EXPECT_FALSE(t.valueAt("locations.location_1.category.dress.price"));
  tryOn(t, "hair_9");
  t.currentLocation = "location_4";
  EXPECT_EQ(t.valueAt("currentLocation")->format(), "\"location_4\"");
  EXPECT_EQ(t.valueAt("locations.location_4.category.hair.currentObject")->format(), "9");
  // Read through the fringe although only hair was tried on; the same path's record was absent
  // before that.
  EXPECT_EQ(t.valueAt("locations.location_4.category.fringe.buy")->format(), "false");
}

TEST(ShoppingTable, ItemNamesSplitIntoCategoryFrameAndCopyClass) {
  EXPECT_EQ(shopping::categoryOfItem("earrings_8"), "earrings");
  // The whole number after the underscore counts, 16 and not 6.
  EXPECT_EQ(shopping::frameOfItem("shoes_16"), 16u);
  EXPECT_EQ(shopping::copyClassOf("dress_2"), "Dress_2");
  // The first letter is raised and the rest of the category lowered, so odd capitals still give
  // the class name.
  EXPECT_EQ(shopping::copyClassOf("bAG_4"), "Bag_4");
}
