#include <cairo.h>

#include "EngineFixture.h"
#include "engine/display/BitmapData.h"
#include "engine/render/Renderer.h"

using namespace engine;

namespace {

// The pixel-exact overlap of two objects: a in red, b in white with the difference blend, then
// the bounds of the cyan pixels that both cover.
Rectangle overlap(const DisplayObject& a, const DisplayObject& b, const Rectangle& r) {
  BitmapData bmp(static_cast<int>(r.width), static_cast<int>(r.height), false, 0);
  Matrix ma = a.concatenatedMatrix(), mb = b.concatenatedMatrix();
  ma.tx -= r.x, ma.ty -= r.y, mb.tx -= r.x, mb.ty -= r.y;
  bmp.draw(a, ma, ColorTransform{1, 1, 1, 1, 255, -255, -255, 255});
  bmp.draw(b, mb, ColorTransform{1, 1, 1, 1, 255, 255, 255, 255}, BlendMode::Difference);
  return bmp.getColorBoundsRect(0xFFFFFFFF, 0xFF00FFFF);
}
}  // namespace

TEST_F(EngineTest, BoundsInEverySpace) {
  auto parent = box(100, 50, 10, 10);
  auto child = box(20, 0, 40, 30);
  child->setScaleX(2);
  parent->addChild(child);
  engine.stage().addChild(parent);
  EXPECT_EQ(child->getBounds(parent.get()), (Rectangle{20, 0, 80, 30}));
  EXPECT_EQ(child->getBounds(&engine.stage()), (Rectangle{120, 50, 80, 30}));
  EXPECT_EQ(parent->getBounds(parent.get()), (Rectangle{0, 0, 100, 30}));
  EXPECT_DOUBLE_EQ(child->width(), 80);
  child->setWidth(40);
  EXPECT_DOUBLE_EQ(child->scaleX(), 1);
  child->setRotation(90);
  Point p = child->localToGlobal({10, 0});
  EXPECT_NEAR(p.x, 120, 1e-9);
  EXPECT_NEAR(p.y, 60, 1e-9);
  Point back = child->globalToLocal(p);
  EXPECT_NEAR(back.x, 10, 1e-9);
  EXPECT_NEAR(back.y, 0, 1e-9);
  EXPECT_DOUBLE_EQ(child->rotation(), 90);
  child->setRotation(270);
  EXPECT_DOUBLE_EQ(child->rotation(), -90);
}

TEST_F(EngineTest, RingsWhoseBoxesOverlapButWhosePixelsDoNot) {
  auto a = ring(50, 50, 50, 40);  // a ring around (50, 50)
  auto b = ring(50, 50, 20, 10);  // a small ring inside a's hole
  engine.stage().addChild(a);
  engine.stage().addChild(b);
  EXPECT_TRUE(a->hitTestObject(*b));
  Rectangle r = a->getBounds(&engine.stage()).intersection(b->getBounds(&engine.stage()));
  EXPECT_TRUE(overlap(*a, *b, r).isEmpty());
  EXPECT_FALSE(a->hitTestPoint(50, 50, true));  // the hole
  EXPECT_TRUE(a->hitTestPoint(50, 50, false));  // but inside the box
  EXPECT_TRUE(a->hitTestPoint(5, 50, true));

  b->setX(35);  // now b's ring crosses a's ring on the right
  r = a->getBounds(&engine.stage()).intersection(b->getBounds(&engine.stage()));
  Rectangle both = overlap(*a, *b, r);
  EXPECT_FALSE(both.isEmpty());
  EXPECT_GT(both.x + r.x, 80);  // only where the two rings cross, right of centre
}

TEST_F(EngineTest, InvisibleFillsStillCountForThePointerButHiddenObjectsDoNot) {
  auto pad = std::make_shared<Sprite>();
  pad->graphics().beginFill(0xFFFFFF, 0);
  pad->graphics().drawRect(0, 0, 100, 40);
  engine.stage().addChild(pad);
  EXPECT_TRUE(pad->hitTestPoint(50, 20, true));
  EXPECT_EQ(engine.stage().hitTarget(50, 20), pad.get());
  pad->setVisible(false);
  EXPECT_FALSE(pad->hitTestPoint(50, 20, true));
}

TEST_F(EngineTest, AlphaColourTransformAndMaskShowInThePixels) {
  engine.stage().addChild(box(0, 0, 100, 100, 0x0000FF));
  auto top = box(0, 0, 100, 100, 0xFF0000);
  top->setAlpha(0.5);
  engine.stage().addChild(top);
  uint32_t half = stagePixelAt(engine, 50, 50);
  EXPECT_NEAR(int((half >> 16) & 0xFF), 128, 2);
  EXPECT_NEAR(int(half & 0xFF), 127, 2);

  top->setAlpha(1);
  top->setColorTransform(ColorTransform::tint(0x00FF00));
  EXPECT_EQ(stagePixelAt(engine, 50, 50), 0xFF00FF00u);

  auto maskShape = box(0, 0, 50, 100);
  engine.stage().addChild(maskShape);
  top->setMask(maskShape);
  EXPECT_EQ(stagePixelAt(engine, 25, 50), 0xFF00FF00u);  // inside the mask
  EXPECT_EQ(stagePixelAt(engine, 75, 50), 0xFF0000FFu);  // outside: the blue beneath shows
}

TEST_F(EngineTest, ARectangularMaskOnATurnedContainerClipsItsChildren) {
  // A game's frame: a container turned a quarter, masked by a rectangle, a child reaching out.
  auto game = std::make_shared<Sprite>();
  game->setX(200);
  game->setRotation(90);
  EXPECT_EQ(game->matrix().a, 0);  // a quarter turn is exact: pictures are copied, not resampled
  engine.stage().addChild(game);
  game->addChild(box(0, 0, 150, 100, 0xFF0000));
  auto frame = box(0, 0, 100, 100);
  game->addChild(frame);
  game->setMask(frame);
  EXPECT_EQ(stagePixelAt(engine, 150, 50), 0xFFFF0000u);  // game (50, 50): inside
  EXPECT_EQ(stagePixelAt(engine, 150, 125) >> 24, 0u);    // game (125, 50): the child, masked off
  game->setAlpha(0.5);
  EXPECT_NEAR(int((stagePixelAt(engine, 150, 50) >> 24) & 0xFF), 128, 2);
  EXPECT_EQ(stagePixelAt(engine, 150, 125) >> 24, 0u);
}

TEST_F(EngineTest, AFilteredLayerIsKeptWhileNothingChanges) {
  auto glowing = box(100, 100, 50, 50);
  glowing->setFilters({GlowFilter{0xFFE066, 1, 10, 10, 2}});
  engine.stage().addChild(glowing);
  uint32_t beside = stagePixelAt(engine, 96, 125);  // the glow spreads outside the box
  EXPECT_GT(beside >> 24, 0u);
  EXPECT_EQ(engine.renderer().cachedLayerCount(), 1u);
  glowing->setX(200);  // moving keeps the layer
  EXPECT_GT(stagePixelAt(engine, 196, 125) >> 24, 0u);
  EXPECT_EQ(stagePixelAt(engine, 96, 125) >> 24, 0u);
  glowing.reset();
  engine.stage().removeChildren();
  stagePixelAt(engine, 0, 0);
  EXPECT_EQ(engine.renderer().cachedLayerCount(), 0u);  // dropped with its object
}
