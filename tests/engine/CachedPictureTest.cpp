#include <cairo.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "engine/Engine.h"
#include "engine/display/Picture.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/raster/PixelOps.h"
#include "engine/render/Renderer.h"
#include "tests/support/StageDrawing.h"
#include "tests/support/TempArt.h"

// An object kept as a bitmap (cacheAsBitmap) that shows one picture keeps no layer of its own:
// the picture's raster is kept already. It shows what its layer showed, placed on the same pixels.

using namespace engine;

namespace {

EngineOptions options() {
  EngineOptions o;
  o.artRoot = testart::folder("cached-picture",
                              {{"leaf.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="30" height="20">)"
                                            R"(<ellipse cx="15" cy="10" rx="14.3" ry="9.1" fill="#5CB85C"/>)"
                                            R"(<rect x="3" y="8" width="24" height="3" fill="#FFE066"/></svg>)"}});
  return o;
}

struct Drawn {
  SurfacePtr pixels;
  size_t layers;
};

// The picture at (x, y) with alpha inside a sprite kept as a bitmap; with a second, empty child
// beside it, the sprite has to be drawn through its layer.
Drawn draw(double x, double y, double alpha, bool throughLayer) {
  Engine engine(options());
  auto sprite = std::make_shared<Sprite>();
  auto leaf = std::make_shared<Picture>("leaf.svg", "", Point{0, 0});
  leaf->setX(x), leaf->setY(y);
  sprite->addChild(leaf);
  if (throughLayer) sprite->addChild(std::make_shared<Sprite>());
  sprite->setCacheAsBitmap(true);
  sprite->setAlpha(alpha);
  engine.stage().addChild(sprite);
  SurfacePtr s = teststage::drawStage(engine, 60, 40);
  return {s, engine.renderer().cachedLayerCount()};
}

bool samePixels(cairo_surface_t* a, cairo_surface_t* b) {
  for (int y = 0; y < 40; ++y)
    if (std::memcmp(cairo_image_surface_get_data(a) + y * cairo_image_surface_get_stride(a),
                    cairo_image_surface_get_data(b) + y * cairo_image_surface_get_stride(b), 60 * 4))
      return false;
  return true;
}

}  // namespace

TEST(CachedPictureTest, OnePictureKeptAsABitmapIsDrawnStraightOnTheLayersPixels) {
  // Places that fall on half pixels, where rounding within a layer and on the frame could part,
  // and one partly off the frame.
  const struct {
    double x, y, alpha;
  } cases[] = {{3, 2, 1}, {2.5, 1.5, 1}, {-0.5, 0.5, 0.6}, {10.1, 4.9, 0.5}, {-8.5, -5.5, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.y << " alpha " << c.alpha);
    const Drawn straight = draw(c.x, c.y, c.alpha, false), layered = draw(c.x, c.y, c.alpha, true);
    EXPECT_EQ(straight.layers, 0u);
    EXPECT_EQ(layered.layers, 1u);
    EXPECT_TRUE(samePixels(straight.pixels.get(), layered.pixels.get()));
  }
}
