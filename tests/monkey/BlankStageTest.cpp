#include <gtest/gtest.h>

#include <functional>

#include "engine/Engine.h"
#include "engine/display/Stage.h"
#include "tests/support/Shapes.h"
#include "tools/monkey/BlankStage.h"

namespace {

// A stage is blank when what is drawn on it adds no second colour: nothing at all, a cover in
// the stage's own colour, or only what cannot be seen; one small mark makes it drawn.
TEST(BlankStage, IsOneColourWhateverDrawsIt) {
  struct Case {
    const char* what;
    std::function<void(engine::Stage&)> build;
    bool blank;
  };
  const Case cases[] = {
      {"nothing", [](engine::Stage&) {}, true},
      {"a cover in the stage's colour",
       [](engine::Stage& s) { s.addChild(testshapes::box(0, 0, 480, 800, s.color())); }, true},
      {"a white screen over all", [](engine::Stage& s) { s.addChild(testshapes::box(-10, -10, 500, 820, 0xFFFFFF)); },
       true},
      {"a mark faded out",
       [](engine::Stage& s) {
         auto mark = testshapes::box(100, 100, 20, 20);
         mark->setAlpha(0);
         s.addChild(mark);
       },
       true},
      {"a small mark in a corner", [](engine::Stage& s) { s.addChild(testshapes::box(470, 790, 4, 4)); }, false},
      {"a mark under a white screen with a hole",
       [](engine::Stage& s) {
         s.addChild(testshapes::box(200, 200, 20, 20));
         s.addChild(testshapes::box(0, 0, 480, 100, 0xFFFFFF));
       },
       false},
  };
  for (const auto& c : cases) {
    engine::Engine engine;
    c.build(engine.stage());
    EXPECT_EQ(monkey::stageIsBlank(engine.renderer(), engine.stage()), c.blank) << c.what;
  }
}

}  // namespace
