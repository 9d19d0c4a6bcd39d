/*
 * Checks which areas DamageTracker reports for redrawing when the display tree changes. Each
 * update compares the tree with what the previous one saw, so asking for the damage also uses it
 * up. The tests therefore call next() to settle their own setup, make one change, and call next()
 * again to look at that change alone. Points inside known boxes stand for the areas that must, or
 * must not, be redrawn.
 */
#include <cctype>
#include <functional>
#include <string>

#include "EngineFixture.h"
#include "engine/display/Bitmap.h"
#include "engine/display/BitmapData.h"
#include "engine/render/DamageTracker.h"

using namespace engine;

namespace {

const Rectangle kStage{0, 0, 480, 800};

// Full damage covers every point whatever its boxes hold, so a test that a point is covered proves
// little unless full is ruled out too.
bool covers(const DamageTracker::Damage& d, Point p) {
  if (d.full) return true;
  for (const Rectangle& b : d.boxes)
    if (b.contains(p.x, p.y)) return true;
  return false;
}

// Two boxes far apart on the stage: the still one on the stage itself, the moving one in a layer.
class DamageTrackerTest : public EngineTest {
 protected:
  void SetUp() override {
    layer = std::make_shared<Sprite>();
    engine.stage().addChild(layer);
    // The still box spans (20, 20) to (60, 60), so the point (40, 40) used below is its middle.
    // The moving one spans (300, 500) to (340, 540), with its middle at (320, 520).
    still = box(20, 20, 40, 40);
    moving = box(300, 500, 40, 40);
    engine.stage().addChild(still);
    layer->addChild(moving);
    // The first update has nothing to compare with and reports everything. Taking it here lets
    // each test start from a stage already drawn.
    ASSERT_TRUE(tracker.update(engine.stage(), Matrix{}, kStage).full);
  }
  const DamageTracker::Damage& next() { return tracker.update(engine.stage(), Matrix{}, kStage); }

 public:
  // Public because the lambdas in the Change table reach these members from outside the class.
  DamageTracker tracker;
  std::shared_ptr<Sprite> layer, still, moving;
};

TEST_F(DamageTrackerTest, NothingChangedIsNothingToDraw) {
  EXPECT_TRUE(next().empty());
  moving->setX(moving->x());  // the same value again
  moving->setFilters({});
  EXPECT_TRUE(next().empty());
}

// Each change damages where the object was and where it is, and nothing near the still box.
struct Change {
  std::string name;
  std::function<void(DamageTrackerTest&)> apply;
  Point before, after;  // points that must be redrawn
};

class EachChange : public DamageTrackerTest, public ::testing::WithParamInterface<Change> {};

// The second next() makes no change of its own, so it must be empty: damage is reported once and
// not carried over.
TEST_P(EachChange, DamagesItsBoxBeforeAndAfter) {
  GetParam().apply(*this);
  const auto& d = next();
  EXPECT_FALSE(d.full);
  EXPECT_TRUE(covers(d, GetParam().before)) << "before";
  EXPECT_TRUE(covers(d, GetParam().after)) << "after";
  EXPECT_FALSE(covers(d, {40, 40})) << "the still box";
  EXPECT_TRUE(next().empty()) << "once drawn, the change is old";
}

// The points follow from the boxes. Moving x from 300 to 100 takes the middle from (320, 520) to
// (120, 520), and shifting the layer by -400 takes it to (320, 120). The glow's point, x = 345,
// lies 5 past the box's right edge at 340.
INSTANTIATE_TEST_SUITE_P(
    DamageTracker, EachChange,
    ::testing::Values(
        Change{"moved", [](DamageTrackerTest& t) { t.moving->setX(100); }, {320, 520}, {120, 520}},
        Change{"faded", [](DamageTrackerTest& t) { t.moving->setAlpha(0.5); }, {301, 501}, {339, 539}},
        Change{"hidden", [](DamageTrackerTest& t) { t.moving->setVisible(false); }, {320, 520}, {320, 520}},
        Change{"removed", [](DamageTrackerTest& t) { t.layer->removeChild(t.moving.get()); }, {320, 520}, {320, 520}},
        Change{"redrawn bigger",
               [](DamageTrackerTest& t) {
                 t.moving->graphics().clear();
                 t.moving->graphics().beginFill(0x00FF00);
                 t.moving->graphics().drawRect(0, 0, 120, 40);
               },
               {320, 520},
               {410, 520}},
        Change{"glowing",  // the glow reaches past the box
               [](DamageTrackerTest& t) {
                 t.moving->setFilters({GlowFilter{0xFFFFFF, 1, 20, 20, 2}});
               },
               {320, 520},
               {345, 520}},
        Change{"layer moved: children move with it",
               [](DamageTrackerTest& t) { t.layer->setY(-400); },
               {320, 520},
               {320, 120}},
        Change{"a new child",
               [](DamageTrackerTest& t) { t.layer->addChild(testshapes::box(200, 700, 10, 10)); },
               {205, 705},
               {205, 705}}),
    [](const auto& info) {
      std::string n;
      // GoogleTest allows only letters, digits and underscores in these names, so "a new child"
      // becomes a_new_child. The cast is needed because isalnum is undefined for negative char
      // values.
      for (char c : info.param.name) n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return n;
    });

TEST_F(DamageTrackerTest, ReorderingDamagesTheReorderedOnly) {
  auto first = box(100, 100, 20, 20, 0x0000FF), over = box(310, 510, 20, 20, 0x00FF00);
  layer->addChildAt(first, 0);
  layer->addChild(over);
  // Uses up the damage of adding the two boxes, which would otherwise cover (110, 110) and fail
  // the last check.
  next();
  // The two overlap, so their order shows. The box at index 0 keeps its index and must not be
  // redrawn.
  layer->swapChildren(moving.get(), over.get());
  const auto& d = next();
  EXPECT_TRUE(covers(d, {320, 520}));
  EXPECT_FALSE(covers(d, {110, 110})) << "its place in the order kept";
}

TEST_F(DamageTrackerTest, BitmapPixelsAndMasksChangeWithoutTheirParentsHearing) {
  auto data = std::make_shared<BitmapData>(30, 30, true, 0xFF0000FF);
  auto bitmap = std::make_shared<Bitmap>(data);
  bitmap->setX(100), bitmap->setY(300);
  layer->addChild(bitmap);
  // The mask lives elsewhere in the tree than what it masks.
  auto mask = box(300, 500, 20, 20);
  engine.stage().addChild(mask);
  moving->setMask(mask);
  next();

  // Pixel (5, 5) of a bitmap placed at (100, 300) lands at (105, 305) on the stage.
  data->setPixel32(5, 5, 0xFF00FF00);
  EXPECT_TRUE(covers(next(), {105, 305}));
  mask->graphics().clear();
  mask->graphics().beginFill(0);
  // The mask grows from 20 to 40 wide and high, so (335, 535) is newly shown although the masked
  // box itself did not change.
  mask->graphics().drawRect(0, 0, 40, 40);
  const auto& d = next();
  EXPECT_TRUE(covers(d, {335, 535}));
  EXPECT_FALSE(covers(d, {40, 40}));
}

TEST_F(DamageTrackerTest, AChangeInsideAFilteredParentSpreadsAsFarAsTheFilter) {
  layer->setFilters({GlowFilter{0xFFFFFF, 1, 40, 40, 2}});
  next();
  // The box moves by only 10, but the filter belongs to its parent, so the glow drawn around the
  // old place changes too, here 15 left of the old edge.
  moving->setX(310);
  const auto& d = next();
  EXPECT_TRUE(covers(d, {300 - 15, 520}));  // the glow's reach left of the old box
  EXPECT_FALSE(covers(d, {40, 40}));
}

// Damage is relative to one view. A new matrix or area makes the old picture useless, the same
// view again has nothing to draw, and forget() brings back the state before the first update.
TEST_F(DamageTrackerTest, ANewViewOrForgettingRedrawsEverything) {
  EXPECT_TRUE(tracker.update(engine.stage(), Matrix::scaling(2, 2), {0, 0, 960, 1600}).full);
  EXPECT_TRUE(tracker.update(engine.stage(), Matrix::scaling(2, 2), {0, 0, 960, 1600}).empty());
  tracker.forget();
  EXPECT_TRUE(tracker.update(engine.stage(), Matrix::scaling(2, 2), {0, 0, 960, 1600}).full);
}

TEST_F(DamageTrackerTest, ObjectsOutsideAnAreaAreLeftOutOfItsDrawing) {
  next();
  EXPECT_FALSE(tracker.mayDrawIn(*moving, {0, 0, 100, 100}));
  EXPECT_TRUE(tracker.mayDrawIn(*still, {0, 0, 100, 100}));
  EXPECT_FALSE(tracker.mayDrawIn(*layer, {0, 0, 100, 100})) << "a layer holding the moving box only";
  EXPECT_TRUE(tracker.mayDrawIn(engine.stage(), {0, 0, 100, 100}));
}

}  // namespace
