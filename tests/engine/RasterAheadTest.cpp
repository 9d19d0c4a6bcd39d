#include <cairo.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "engine/Engine.h"
#include "engine/display/Picture.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/raster/PictureCache.h"
#include "engine/render/RasterAhead.h"
#include "engine/render/Renderer.h"
#include "tests/support/TempArt.h"

// A screen the stage is told of before it is shown has its pictures rasterized between the
// frames before: the frame that first shows it makes none, and draws what the frames after it
// draw once every raster has settled.

using namespace engine;

namespace {

EngineOptions options() {
  auto dir = testart::folder(
      "raster-ahead",
      {{"sky.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="120">)"
                   R"(<defs><radialGradient id="g"><stop offset="0" stop-color="#FFF"/>)"
                   R"(<stop offset="1" stop-color="#48C"/></radialGradient></defs>)"
                   R"svg(<rect width="200" height="120" fill="url(#g)"/></svg>)svg"},
       {"sun.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40">)"
                   R"(<circle cx="20" cy="20" r="17" fill="#FC3" stroke="#C60" stroke-width="3"/></svg>)"}});
  EngineOptions o;
  o.artRoot = dir;
  return o;
}

// The game's container: turned a quarter and scaled off the raster steps, as a game in the phone.
std::shared_ptr<Sprite> holder(Engine& engine) {
  auto h = std::make_shared<Sprite>();
  h->setRotation(90);
  h->setX(300);
  h->setY(20);
  h->setScaleX(1.1);
  h->setScaleY(1.1);
  engine.stage().addChild(h);
  return h;
}

std::shared_ptr<Sprite> screen() {
  auto s = std::make_shared<Sprite>();
  s->addChild(std::make_shared<Picture>("sky.svg", ""));
  auto sun = std::make_shared<Picture>("sun.svg", "");
  sun->setX(120);
  sun->setY(30);
  s->addChild(sun);
  return s;
}

// One frame as the window draws it, at 1.5 device pixels per stage unit.
SurfacePtr draw(Engine& engine) {
  SurfacePtr s = makeSurface(480, 400);
  cairo_t* cr = cairo_create(s.get());
  engine.renderer().render(engine.stage(), cr, Matrix::scaling(1.5, 1.5));
  cairo_destroy(cr);
  cairo_surface_flush(s.get());
  return s;
}

bool sameBytes(cairo_surface_t* a, cairo_surface_t* b) {
  const size_t n = size_t(cairo_image_surface_get_stride(a)) * cairo_image_surface_get_height(a);
  return std::memcmp(cairo_image_surface_get_data(a), cairo_image_surface_get_data(b), n) == 0;
}

}  // namespace

TEST(RasterAheadTest, TheFirstFrameOfAScreenToldOfMakesNoRasterAndDrawsTheSettledPixels) {
  // Settled: the screen shown, drawn until its rasters are exact.
  Engine settled(options());
  auto settledHolder = holder(settled);
  settledHolder->addChild(screen());
  for (int i = 0; i < 3; ++i) draw(settled);
  SurfacePtr want = draw(settled);

  Engine ahead(options());
  auto aheadHolder = holder(ahead);
  draw(ahead);  // the frames are drawn before the screen is built
  auto next = screen();
  ahead.stage().showSoon(next, aheadHolder);
  ahead.runFrames(1);
  const size_t made = ahead.pictures().cachedRasterCount();
  EXPECT_EQ(made, 2u);
  aheadHolder->addChild(next);
  SurfacePtr first = draw(ahead);
  EXPECT_EQ(ahead.pictures().cachedRasterCount(), made);
  EXPECT_TRUE(sameBytes(want.get(), first.get()));
}

TEST(RasterAheadTest, AFewPicturesAFrameAndTheWaitingOnesKeptWhenRastersAreLetGo) {
  Engine engine(options());
  auto h = holder(engine);
  draw(engine);
  auto next = std::make_shared<Sprite>();
  for (int i = 0; i < 6; ++i) next->addChild(std::make_shared<Picture>("sky.svg", ""));
  next->addChild(std::make_shared<Picture>("sun.svg", ""));
  // A budget of one sky a frame: the same sky is made once, the sun in the next frame.
  RasterAhead ahead;
  ahead.add(*next, *h, engine.renderer().frameMatrix());
  EXPECT_EQ(ahead.waiting(), 7u);
  EXPECT_GT(ahead.work(engine.pictures(), engine.renderer().frame(), 1), 0u);
  EXPECT_EQ(ahead.waiting(), 6u);
  std::set<std::pair<std::string, std::string>> shown;
  ahead.holdInto(shown, engine.renderer().frame());
  EXPECT_EQ(shown.size(), 2u);  // the sky made, the sun waiting
  engine.pictures().setRasterBudget(0);
  engine.pictures().keepWithinBudget(shown);
  EXPECT_EQ(engine.pictures().cachedRasterCount(), 1u);
  while (ahead.waiting() > 0) ahead.work(engine.pictures(), engine.renderer().frame(), 1);
  EXPECT_EQ(engine.pictures().cachedRasterCount(), 2u);
  // Held for a while only: a screen never shown leaves nothing kept for good.
  shown.clear();
  ahead.holdInto(shown, engine.renderer().frame() + RasterAhead::kHeldFrames + 1);
  EXPECT_TRUE(shown.empty());
}
