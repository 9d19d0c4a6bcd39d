#include <cairo.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Engine.h"
#include "engine/display/Picture.h"
#include "engine/display/Shape.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/raster/PixelOps.h"
#include "engine/render/DamageTracker.h"
#include "engine/render/Renderer.h"
#include "tests/support/SurfaceDifference.h"
#include "tests/support/TempArt.h"

// A tile lying wholly under an opaque picture drawn straight onto the frame skips whatever is
// drawn before the picture: its pixels would all be painted over.

using namespace engine;

namespace {

// A square that counts how often it is drawn.
class CountedSquare : public Shape {
 public:
  CountedSquare() {
    graphics().beginFill(0x00AA00);
    graphics().drawRect(0, 0, 20, 20);
    graphics().endFill();
  }
  void drawContent(RenderContext& ctx) const override {
    draws++;
    Shape::drawContent(ctx);
  }
  mutable int draws = 0;
};

class CoverTest : public ::testing::Test {
 protected:
  CoverTest() : engine(options()) {
    square = std::make_shared<CountedSquare>();
    square->setX(10), square->setY(10);
    wall = std::make_shared<Picture>("wall.svg", "", Point{0, 0});
    wall->setX(-10), wall->setY(-10);  // the tile (0, 0) to (64, 64) lies inside its opaque part
    engine.stage().addChild(square);
    engine.stage().addChild(wall);
  }
  static EngineOptions options() {
    // An opaque 100 x 100 wall with soft edges where it meets its page.
    auto dir = testart::folder(
        "cover", {{"wall.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)"
                               R"(<rect x="0.5" y="0.5" width="99" height="99" fill="#3050C0"/></svg>)"}});
    EngineOptions o;
    o.artRoot = dir;
    return o;
  }
  // One frame drawn as the window draws a tile: (0, 0) to (64, 64).
  void drawTile(cairo_surface_t* target) {
    tracker.update(engine.stage(), Matrix{}, {0, 0, 480, 800});
    engine.renderer().beginFrame();
    cairo_t* cr = cairo_create(target);
    cairo_rectangle(cr, 0, 0, 64, 64);
    cairo_clip(cr);
    engine.renderer().render(engine.stage(), cr, Matrix{}, tracker, {0, 0, 64, 64});
    cairo_destroy(cr);
  }

  // The same 64 x 64 drawn in one pass, with nothing skipped.
  SurfacePtr wholeDrawing() {
    SurfacePtr plain = makeSurface(64, 64);
    cairo_t* cr = cairo_create(plain.get());
    engine.renderer().render(engine.stage(), cr, Matrix{});
    cairo_destroy(cr);
    return plain;
  }

  Engine engine;
  DamageTracker tracker;
  std::shared_ptr<CountedSquare> square;
  std::shared_ptr<Picture> wall;
};

TEST_F(CoverTest, WhatAnOpaquePictureHidesIsNotDrawnAndThePixelsAreTheSame) {
  SurfacePtr covered = makeSurface(64, 64);
  for (int i = 0; i < 3; ++i) drawTile(covered.get());  // the wall's exact raster settles
  square->draws = 0;
  drawTile(covered.get());
  EXPECT_EQ(square->draws, 0);

  EXPECT_EQ(testsurfaces::maxDifference(covered.get(), wholeDrawing().get()), 0);
}

TEST_F(CoverTest, AFadedOrMovedPictureCoversNothing) {
  SurfacePtr target = makeSurface(480, 800);
  for (int i = 0; i < 3; ++i) drawTile(target.get());
  wall->setAlpha(0.5);
  square->draws = 0;
  drawTile(target.get());
  EXPECT_EQ(square->draws, 1) << "seen through the faded wall";

  wall->setAlpha(1);
  for (int i = 0; i < 3; ++i) drawTile(target.get());
  wall->setX(30);  // the tile is no longer wholly under it
  square->draws = 0;
  drawTile(target.get());
  EXPECT_EQ(square->draws, 1);
}

}  // namespace

namespace {

// A game lies a quarter turned inside the phone: its backdrop is a blit of a raster turned once,
// and covers as an upright one does.
TEST_F(CoverTest, AQuarterTurnedPictureCoversToo) {
  auto turned = std::make_shared<Sprite>();
  engine.stage().removeChild(square);
  engine.stage().removeChild(wall);
  turned->addChild(square);  // lands at (50, 10) to (70, 30)
  turned->addChild(wall);    // covers (-10, -10) to (90, 90)
  turned->setRotation(90);
  turned->setX(80);
  engine.stage().addChild(turned);
  SurfacePtr covered = makeSurface(64, 64);
  for (int i = 0; i < 3; ++i) drawTile(covered.get());
  square->draws = 0;
  drawTile(covered.get());
  EXPECT_EQ(square->draws, 0);

  EXPECT_EQ(testsurfaces::maxDifference(covered.get(), wholeDrawing().get()), 0);
}

}  // namespace

namespace {

// A game's frame is a rectangular mask: what it holds covers only inside the rectangle.
TEST_F(CoverTest, InsideARectangularMaskAPictureCoversWithinIt) {
  auto framed = std::make_shared<Sprite>();
  auto frame = std::make_shared<Sprite>();
  engine.stage().removeChild(wall);
  framed->addChild(wall);
  engine.stage().addChild(framed);
  engine.stage().addChild(frame);
  framed->setMask(frame);
  SurfacePtr target = makeSurface(480, 800);
  struct Case {
    double width;  // of the mask from (0, 0); the tile is (0, 0) to (64, 64)
    int draws;
  };
  for (Case c : {Case{80, 0}, Case{50, 1}}) {
    frame->graphics().clear();
    frame->graphics().beginFill(0xFFFFFF);
    frame->graphics().drawRect(0, 0, c.width, 80);
    frame->graphics().endFill();
    for (int i = 0; i < 3; ++i) drawTile(target.get());
    square->draws = 0;
    drawTile(target.get());
    EXPECT_EQ(square->draws, c.draws) << "a mask " << c.width << " wide";
  }
}

}  // namespace

namespace {

// A round dial kept as a layer and painted turned hides the tiles inside its solid disc, as
// long as it stands as it was drawn, opaque.
class TurnedDialCoverTest : public CoverTest {
 protected:
  TurnedDialCoverTest() {
    engine.stage().removeChild(wall);
    dial = std::make_shared<Sprite>();
    plate = std::make_shared<Shape>();
    dial->addChild(plate);
    dial->setCacheAsBitmap(true);
    dial->setX(32), dial->setY(32);  // the tile (0, 0) to (64, 64) lies 45 from its centre
    dial->setRotation(30);
    engine.stage().addChild(dial);
    paintPlate(1);
  }
  void paintPlate(double alpha) {
    plate->graphics().clear();
    plate->graphics().beginFill(0xC03050, alpha);
    plate->graphics().drawCircle(0, 0, 60);
    plate->graphics().endFill();
  }
  // The square's draws in a frame after the dial has stood still for a few.
  int drawsBeneath(cairo_surface_t* target) {
    for (int i = 0; i < 3; ++i) drawTile(target);
    square->draws = 0;
    drawTile(target);
    return square->draws;
  }

  std::shared_ptr<Sprite> dial;
  std::shared_ptr<Shape> plate;
};

TEST_F(TurnedDialCoverTest, WhatItHidesIsNotDrawnAndThePixelsAreTheSame) {
  SurfacePtr covered = makeSurface(64, 64);
  EXPECT_EQ(drawsBeneath(covered.get()), 0);
  EXPECT_EQ(testsurfaces::maxDifference(covered.get(), wholeDrawing().get()), 0);
}

TEST_F(TurnedDialCoverTest, ItCoversNothingSeeThroughTurnedOnOrTooSmall) {
  SurfacePtr target = makeSurface(64, 64);
  ASSERT_EQ(drawsBeneath(target.get()), 0);
  dial->setAlpha(0.5);
  EXPECT_EQ(drawsBeneath(target.get()), 1) << "faded";
  dial->setAlpha(1);
  paintPlate(0.98);
  EXPECT_EQ(drawsBeneath(target.get()), 1) << "its plate see-through";
  paintPlate(1);
  ASSERT_EQ(drawsBeneath(target.get()), 0);
  // Turned since: its cover from the last frame stands for nothing now.
  dial->setRotation(31);
  square->draws = 0;
  drawTile(target.get());
  EXPECT_EQ(square->draws, 1) << "turned on";
  dial->setScaleX(0.7), dial->setScaleY(0.7);  // the tile's corners lie beyond its disc
  EXPECT_EQ(drawsBeneath(target.get()), 1) << "too small";
}

}  // namespace
