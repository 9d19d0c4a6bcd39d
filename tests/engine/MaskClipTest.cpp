/*
 * Tests the rectangle-mask shortcut from both ends. The first test draws into a fresh Shape for
 * each case and asks its Graphics whether the drawing amounts to one rectangle. The second puts a
 * masked box under a rotated parent on the fixture's stage and reads back rendered pixels, so it
 * judges the picture and not which path drew it.
 */
#include <cairo.h>

#include "EngineFixture.h"
#include "engine/display/BitmapData.h"
#include "engine/render/Renderer.h"

// A mask that is one plain rectangle seen square-on clips instead of compositing through a
// layer; it must draw what the layer drew, also under a quarter turn, and other masks keep the
// layer.

using namespace engine;

TEST(GraphicsSolidRectangle, OnlyOneOpaqueUnstrokedAxisAlignedFilledRectangleCounts) {
  struct Case {
    const char* what;
    // A plain function pointer, so the lambdas in the table can't capture anything.
    void (*draw)(Graphics&);
    bool rectangle;
  };
  const Case cases[] = {
      {"a filled rectangle",
       [](Graphics& g) {
         g.beginFill(0xFFFFFF);
         g.drawRect(10, 20, 640, 480);
         g.endFill();
       },
       true},
      {"a rounded one",
       [](Graphics& g) {
         g.beginFill(0);
         g.drawRoundRect(0, 0, 50, 50, 10);
         g.endFill();
       },
       false},
      {"a stroked one",
       [](Graphics& g) {
         g.lineStyle(2);
         g.beginFill(0);
         g.drawRect(0, 0, 50, 50);
         g.endFill();
       },
       false},
      {"a half-clear one",
       [](Graphics& g) {
         g.beginFill(0, 0.5);
         g.drawRect(0, 0, 50, 50);
         g.endFill();
       },
       false},
      {"two",
       [](Graphics& g) {
         g.beginFill(0);
         g.drawRect(0, 0, 5, 5);
         g.drawRect(10, 0, 5, 5);
         g.endFill();
       },
       false},
      {"a slanted quad",
       [](Graphics& g) {
         // Closed and four-cornered, but the top edge falls from y 0 to y 2, so counting corners
         // alone would wrongly accept it.
         g.beginFill(0);
         g.moveTo(0, 0);
         g.lineTo(10, 2);
         g.lineTo(10, 10);
         g.lineTo(0, 10);
         g.lineTo(0, 0);
         g.endFill();
       },
       false},
      {"nothing", [](Graphics&) {}, false},
  };
  for (const auto& c : cases) {
    Shape s;
    c.draw(s.graphics());
    auto r = s.graphics().soleRectangle();
    EXPECT_EQ(r.has_value(), c.rectangle) << c.what;
    // EXPECT_EQ doesn't stop the test, so r is checked before it is read. A further accepted case
    // must draw this same rectangle or carry its own.
    if (r && c.rectangle) {
      EXPECT_EQ(*r, (Rectangle{10, 20, 640, 480})) << c.what;
    }
  }
}

TEST_F(EngineTest, ARectangleMaskUnderAQuarterTurnClipsAsTheLayerDid) {
  engine.stage().addChild(box(0, 0, 480, 800, 0x0000FF));
  // 90 degrees keeps the mask's edges on the axes; 45 doesn't, yet both must give the same
  // colours.
  for (double turn : {90.0, 45.0}) {
    SCOPED_TRACE(turn);
    auto holder = std::make_shared<Sprite>();
    holder->setX(300);
    holder->setRotation(turn);
    engine.stage().addChild(holder);
    auto content = box(-100, -100, 400, 400, 0x00FF00);
    holder->addChild(content);
    auto mask = box(0, 0, 200, 100, 0xFFFFFF);
    holder->addChild(mask);
    content->setMask(mask);
    // Inside the turned rectangle the content shows, outside it the blue beneath.
    Point inside = holder->localToGlobal({100, 50}), outside = holder->localToGlobal({250, 50});
    EXPECT_EQ(stagePixelAt(engine, int(inside.x), int(inside.y)), 0xFF00FF00u);
    EXPECT_EQ(stagePixelAt(engine, int(outside.x), int(outside.y)), 0xFF0000FFu);
    engine.stage().removeChild(holder);
  }
}
