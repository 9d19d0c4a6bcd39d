#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/display/Stage.h"
#include "engine/driver/ScriptDriver.h"
#include "tests/support/Shapes.h"

using namespace engine;

namespace {

// A box that counts how often a hit test asks for its bounds: once for every point a press is
// tried at anywhere on the stage, since presses look at the topmost objects first.
class Bystander : public Sprite {
 public:
  mutable int asked = 0;
  Rectangle contentBounds(bool withStrokes) const override {
    asked++;
    return Sprite::contentBounds(withStrokes);
  }
};

// A large target (400 x 600 at 40, 100), a cover over it, and a bystander on top of everything
// in a corner of the stage, away from both.
class PointForTest : public testing::Test {
 protected:
  void SetUp() override {
    engine.stage().addChild(root);
    target = testshapes::box(40, 100, 400, 600, 0x00FF00, "target");
    root->addChild(target);
    bystander->graphics().beginFill(0xFF0000);
    bystander->graphics().drawRect(0, 0, 10, 10);
    bystander->graphics().endFill();
  }
  void cover(double x, double y, double w, double h) {
    root->addChild(testshapes::box(x, y, w, h, 0x0000FF, "cover"));
    root->addChild(bystander);
  }
  // What the full scan finds: the first point of the 2-pixel raster a press there reaches
  // target at, else the centre.
  Point firstReachingPoint() {
    Stage& stage = engine.stage();
    Rectangle b = target->getBounds(&stage);
    for (double y = b.y + 1; y < b.bottom(); y += 2)
      for (double x = b.x + 1; x < b.right(); x += 2)
        for (DisplayObject* o = stage.hitTarget(x, y); o; o = o->parent())
          if (o == target.get()) return {x, y};
    return {b.x + b.width / 2, b.y + b.height / 2};
  }

  Engine engine;
  std::shared_ptr<Sprite> root = std::make_shared<Sprite>();
  std::shared_ptr<Sprite> target;
  std::shared_ptr<Bystander> bystander = std::make_shared<Bystander>();
};

TEST_F(PointForTest, AHiddenOrCoveredTargetIsNotScannedPointByPoint) {
  ScriptDriver driver(engine, root);
  struct Case {
    const char* what;
    Rectangle cover;
    bool hidden;
  };
  const std::vector<Case> cases = {
      {"hidden", {0, 0, 1, 1}, true},
      {"covered whole", {0, 0, 480, 800}, false},
      {"covered but for a corner", {40, 100, 400, 590}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    root->removeChildren();
    root->addChild(target);
    target->setVisible(!c.hidden);
    cover(c.cover.x, c.cover.y, c.cover.width, c.cover.height);
    Point expected = firstReachingPoint();
    bystander->asked = 0;
    Point p = driver.pointFor(*target);
    EXPECT_EQ(p, expected);
    EXPECT_LE(bystander->asked, 4) << "a press was tried at most raster points";
  }
}

}  // namespace
