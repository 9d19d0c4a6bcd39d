#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Engine.h"
#include "engine/display/Picture.h"
#include "engine/display/Stage.h"
#include "engine/raster/PictureCache.h"
#include "engine/raster/PixelOps.h"
#include "engine/render/Renderer.h"
#include "tests/support/StageDrawing.h"
#include "tests/support/TempArt.h"

// A picture standing turned is drawn, once its turn has settled, from a raster made turned: a
// blit in the same place as the resampled drawing it replaces.

using namespace engine;

namespace {

EngineOptions options() {
  auto dir =
      testart::folder("tilted", {{"card.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="80" height="40">)"
                                              R"(<rect width="80" height="40" fill="#E84A5F"/></svg>)"}});
  EngineOptions o;
  o.artRoot = dir;
  return o;
}

// Where the frame's drawing has any ink: the box of pixels that are not clear.
Rectangle inkAfterFrame(Engine& engine) {
  return colorBoundsRect(teststage::drawStage(engine).get(), 0xFF000000, 0, false);
}

TEST(TiltedRaster, AStillTurnedPictureBecomesABlitInTheSamePlace) {
  Engine engine(options());
  auto card = std::make_shared<Picture>("card.svg", "", Point{40, 20});  // turned about its centre
  card->setX(200.3), card->setY(300.6), card->setRotation(30), card->setScaleX(1.5), card->setScaleY(1.5);
  engine.stage().addChild(card);

  Rectangle resampled = inkAfterFrame(engine);
  Rectangle blitted;
  for (int i = 0; i < 3; ++i) blitted = inkAfterFrame(engine);
  EXPECT_GT(resampled.width, 100);
  EXPECT_NEAR(blitted.x, resampled.x, 1);
  EXPECT_NEAR(blitted.y, resampled.y, 1);
  EXPECT_NEAR(blitted.right(), resampled.right(), 1);
  EXPECT_NEAR(blitted.bottom(), resampled.bottom(), 1);
}

}  // namespace
