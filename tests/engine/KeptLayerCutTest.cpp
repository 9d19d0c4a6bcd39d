#include <cairo.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "engine/Engine.h"
#include "engine/display/Picture.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/render/Renderer.h"
#include "tests/support/TempArt.h"

// A kept layer of an object larger than the frame (a flash grown past the screen) holds only
// what the frame can show, and is made again once a move would show a part it lacks: the frame
// looks as if the whole object had been kept.

using namespace engine;

namespace {

constexpr int kW = 200, kH = 120;  // the frame, in device pixels

EngineOptions options() {
  auto dir = testart::folder(
      "kept-layer-cut",
      {{"big.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="600" height="360">)"
                   R"(<rect width="600" height="360" fill="#48C"/><circle cx="100" cy="90" r="70" fill="#FC3"/>)"
                   R"(<circle cx="450" cy="260" r="80" fill="#C3F"/></svg>)"}});
  EngineOptions o;
  o.artRoot = dir;
  return o;
}

// A frame drawn whole, as a screenshot draws it.
SurfacePtr draw(Engine& engine) {
  engine.runFrames(1);
  SurfacePtr s = makeSurface(kW, kH);
  cairo_t* cr = cairo_create(s.get());
  engine.renderer().render(engine.stage(), cr, Matrix{});
  cairo_destroy(cr);
  cairo_surface_flush(s.get());
  return s;
}

bool samePixels(cairo_surface_t* a, cairo_surface_t* b) {
  const int stride = cairo_image_surface_get_stride(a);
  return stride == cairo_image_surface_get_stride(b) &&
         std::memcmp(cairo_image_surface_get_data(a), cairo_image_surface_get_data(b), size_t(stride) * kH) == 0;
}

struct Scene {
  Engine engine{options()};
  std::shared_ptr<Sprite> kept = std::make_shared<Sprite>();
  Scene() {
    kept->addChild(std::make_shared<Picture>("big.svg", ""));
    auto small = std::make_shared<Picture>("big.svg", "");  // two pictures: a layer of their own
    small->setScaleX(0.25);
    small->setScaleY(0.25);
    small->setX(330);
    kept->addChild(small);
    kept->setCacheAsBitmap(true);
    engine.stage().addChild(kept);
  }
};

}  // namespace

TEST(KeptLayerCutTest, ALayerLargerThanTheFrameHoldsWhatTheFrameShows) {
  Scene scene;
  for (int i = 0; i < 3; ++i) draw(scene.engine);
  EXPECT_EQ(scene.engine.renderer().cachedLayerCount(), 1u);
  EXPECT_LE(scene.engine.renderer().cachedLayerBytes(), size_t(kW) * kH * 4);
}

TEST(KeptLayerCutTest, AMoveThatShowsAnotherPartDrawsAsAFreshLayerWould) {
  struct Move {
    double x, y;
  };
  // Within what the layer holds, and on to parts it lacks (the second circle, the far corner).
  for (const Move move : {Move{0, 0}, Move{-150, -100}, Move{-400, -240}, Move{50, 30}}) {
    Scene scene;
    for (int i = 0; i < 3; ++i) draw(scene.engine);
    scene.kept->setX(move.x);
    scene.kept->setY(move.y);
    SurfacePtr moved = draw(scene.engine);
    Scene fresh;
    fresh.kept->setX(move.x);
    fresh.kept->setY(move.y);
    SurfacePtr expected = draw(fresh.engine);
    EXPECT_TRUE(samePixels(moved.get(), expected.get())) << "moved to " << move.x << ", " << move.y;
    EXPECT_LE(scene.engine.renderer().cachedLayerBytes(), size_t(kW) * kH * 4);
  }
}
