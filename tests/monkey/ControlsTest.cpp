#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/events/MouseEvent.h"
#include "tests/support/Shapes.h"
#include "tools/monkey/Controls.h"

namespace {

// Four buttons that listen to presses: one shown, one hidden, one in a hidden container, one
// covered by a plain panel; and a shown box that listens to nothing.
TEST(Controls, AreTheShownListeningObjectsAPressReaches) {
  engine::Engine engine;
  auto& stage = engine.stage();
  auto shown = testshapes::box(10, 10, 80, 80);
  auto hidden = testshapes::box(100, 10, 80, 80);
  auto inHidden = testshapes::box(0, 0, 80, 80);
  auto folder = std::make_shared<engine::Sprite>();
  auto covered = testshapes::box(10, 200, 80, 80);
  auto cover = testshapes::box(0, 190, 200, 200);
  auto plain = testshapes::box(300, 10, 80, 80);
  hidden->setVisible(false);
  folder->setVisible(false);
  folder->addChild(inHidden);
  engine::ConnectionSet own;
  for (auto& b : {shown, hidden, inHidden, covered})
    own += b->addEventListener(engine::MouseEvent::MOUSE_DOWN, [](engine::Event&) {});
  for (auto o : std::vector<std::shared_ptr<engine::DisplayObject>>{shown, hidden, folder, covered, cover, plain})
    stage.addChild(o);

  auto controls = monkey::visibleControls(stage);
  ASSERT_EQ(controls.size(), 1u);
  EXPECT_EQ(controls[0].object, shown);
  EXPECT_EQ(stage.hitTarget(controls[0].at.x, controls[0].at.y), shown.get());
  EXPECT_FALSE(monkey::reachablePoint(stage, *covered));

  // Partly covered, it is still reached beside the cover.
  cover->setX(-150);
  auto at = monkey::reachablePoint(stage, *covered);
  ASSERT_TRUE(at);
  EXPECT_EQ(stage.hitTarget(at->x, at->y), covered.get());
}

}  // namespace
