#include <cairo.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "engine/Engine.h"
#include "engine/display/Picture.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/raster/PictureCache.h"
#include "engine/render/Renderer.h"
#include "tests/support/TempArt.h"

// What a screen leaves behind when another takes its place: its rasters and kept layers go at
// the change, even while a script still holds the screen, instead of being held beside the new
// screen's; the rasters made ahead for a screen to come take the room of those no longer shown.

using namespace engine;

namespace {

EngineOptions options() {
  auto dir = testart::folder(
      "screen-change-memory",
      {{"old.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="120">)"
                   R"(<rect width="200" height="120" fill="#48C"/><circle cx="50" cy="50" r="30" fill="#FC3"/></svg>)"},
       {"new.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="120">)"
                   R"(<rect width="200" height="120" fill="#C84"/><circle cx="90" cy="60" r="30" fill="#3CF"/></svg>)"},
       {"dot.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20">)"
                   R"(<circle cx="10" cy="10" r="9" fill="#F0F"/></svg>)"},
       {"spot.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20">)"
                    R"(<circle cx="10" cy="10" r="6" fill="#0F0"/></svg>)"}});
  EngineOptions o;
  o.artRoot = dir;
  return o;
}

// A screen of two pictures, kept as a bitmap as a game keeps its still parts.
std::shared_ptr<Sprite> screen(const char* file) {
  auto s = std::make_shared<Sprite>();
  auto part = std::make_shared<Sprite>();
  part->addChild(std::make_shared<Picture>(file, ""));
  auto dot = std::make_shared<Picture>("dot.svg", "");
  dot->setX(30);
  part->addChild(dot);
  part->setCacheAsBitmap(true);
  s->addChild(part);
  return s;
}

// One frame run and drawn as the window draws it, at 2 device pixels per stage unit.
void frame(Engine& engine) {
  engine.runFrames(1);
  SurfacePtr s = makeSurface(400, 240);
  cairo_t* cr = cairo_create(s.get());
  engine.renderer().render(engine.stage(), cr, Matrix::scaling(2, 2));
  cairo_destroy(cr);
}

// The bytes of file's raster, drawn alone as the screens draw it.
size_t bytesOf(const char* file) {
  Engine alone(options());
  alone.stage().addChild(std::make_shared<Picture>(file, ""));
  frame(alone);
  frame(alone);
  return alone.pictures().cachedRasterBytes();
}

}  // namespace

TEST(ScreenChangeMemoryTest, AScreenThatLeftHoldsNoRasterOrLayerBesideTheNext) {
  // With no room beside what is shown, and with the default room, which the old screen's
  // rasters would fit in.
  for (const size_t budget : {size_t(0), PictureCache::kDefaultRasterBudget}) {
    Engine engine(options());
    engine.pictures().setRasterBudget(budget);
    auto first = screen("old.svg");  // still held here, as a script holds a screen it showed
    engine.stage().addChild(first);
    for (int i = 0; i < 3; ++i) frame(engine);
    EXPECT_EQ(engine.renderer().cachedLayerCount(), 1u);

    engine.stage().removeChild(first.get());
    engine.stage().addChild(screen("new.svg"));
    frame(engine);
    // The new screen's raster and layer, the shared dot's, and nothing of the old screen's.
    EXPECT_EQ(engine.renderer().cachedLayerCount(), 1u) << budget;
    EXPECT_EQ(engine.pictures().cachedRasterBytes(), bytesOf("new.svg") + bytesOf("dot.svg")) << budget;
  }
}

TEST(ScreenChangeMemoryTest, AScreenToldOfTakesTheRoomOfRastersNoLongerShown) {
  Engine engine(options());
  // Two of three pictures stay: the same screen, one picture fewer.
  engine.stage().addChild(std::make_shared<Picture>("dot.svg", ""));
  engine.stage().addChild(std::make_shared<Picture>("spot.svg", ""));
  auto gone = std::make_shared<Picture>("old.svg", "");
  engine.stage().addChild(gone);
  for (int i = 0; i < 3; ++i) frame(engine);
  engine.stage().removeChild(gone.get());
  for (int i = 0; i < 3; ++i) frame(engine);
  // A budget the next screen fits in beside what is shown, but not beside the old picture too.
  const size_t budget = bytesOf("dot.svg") + bytesOf("spot.svg") + bytesOf("new.svg");
  engine.pictures().setRasterBudget(budget);
  ASSERT_GT(engine.pictures().cachedRasterBytes() + bytesOf("new.svg"), budget);

  auto next = std::make_shared<Sprite>();
  next->addChild(std::make_shared<Picture>("new.svg", ""));
  engine.stage().showSoon(next, engine.stage().self());
  engine.runFrames(1);
  EXPECT_EQ(engine.pictures().cachedRasterBytes(), budget);
  EXPECT_LE(engine.pictures().cachedRasterBytes(), engine.pictures().rasterBudget());
}

TEST(ScreenChangeMemoryTest, APartHeldStillAsALayerLetsItsPicturesRastersGoPastTheBudget) {
  Engine engine(options());
  engine.pictures().setRasterBudget(0);
  auto part = screen("old.svg");
  engine.stage().addChild(part);
  auto loose = std::make_shared<Picture>("spot.svg", "");
  loose->setX(150);
  engine.stage().addChild(loose);
  for (int i = 0; i < 40; ++i) frame(engine);
  // The part is painted from its layer: only the loose picture's raster stays beside it.
  EXPECT_EQ(engine.renderer().cachedLayerCount(), 1u);
  EXPECT_EQ(engine.pictures().cachedRasterBytes(), bytesOf("spot.svg"));

  // Changed, the part is made again from rasters made again: as a fresh engine draws it.
  auto drawn = [](Engine& e) {
    frame(e);
    SurfacePtr s = makeSurface(400, 240);
    cairo_t* cr = cairo_create(s.get());
    e.renderer().render(e.stage(), cr, Matrix::scaling(2, 2));
    cairo_destroy(cr);
    return s;
  };
  part->getChildAt(0)->setY(3);
  const SurfacePtr after = drawn(engine);
  Engine fresh(options());
  auto same = screen("old.svg");
  same->getChildAt(0)->setY(3);
  fresh.stage().addChild(same);
  auto spot = std::make_shared<Picture>("spot.svg", "");
  spot->setX(150);
  fresh.stage().addChild(spot);
  frame(fresh);
  const SurfacePtr expected = drawn(fresh);
  cairo_surface_flush(after.get());
  cairo_surface_flush(expected.get());
  EXPECT_EQ(0, std::memcmp(cairo_image_surface_get_data(after.get()), cairo_image_surface_get_data(expected.get()),
                           size_t(cairo_image_surface_get_stride(after.get())) * 240));
}
