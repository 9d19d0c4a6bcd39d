#include <cairo.h>
#include <gtest/gtest.h>

#include <memory>

#include "app/Letterbox.h"
#include "app/StageView.h"
#include "engine/Engine.h"
#include "engine/display/Picture.h"
#include "engine/display/Stage.h"
#include "engine/raster/PixelOps.h"
#include "engine/render/Renderer.h"
#include "tests/support/SurfaceDifference.h"
#include "tests/support/TempArt.h"

// The window's view paints the border and the stage colour beneath the tree only where they can
// show: a tile an opaque picture hides wholly is painted by the picture alone, and comes out as
// a whole drawing does.

namespace {

engine::EngineOptions options() {
  // An opaque backdrop filling the 100 x 100 stage, with soft edges where it meets its page.
  auto dir = testart::folder("stage-view",
                             {{"wall.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)"
                                           R"(<rect x="0.5" y="0.5" width="99" height="99" fill="#3050C0"/></svg>)"}});
  engine::EngineOptions o;
  o.artRoot = dir;
  o.stageWidth = 100;
  o.stageHeight = 100;
  return o;
}

// The frame drawn in one pass: the border, the stage colour inside the stage, the tree.
engine::SurfacePtr wholeDrawing(engine::Engine& engine, const app::Letterbox& box, int w, int h) {
  engine::SurfacePtr s = engine::makeSurface(w, h);
  cairo_t* cr = cairo_create(s.get());
  cairo_set_source_rgb(cr, ((app::kLetterboxColor >> 16) & 0xFF) / 255.0, ((app::kLetterboxColor >> 8) & 0xFF) / 255.0,
                       (app::kLetterboxColor & 0xFF) / 255.0);
  cairo_paint(cr);
  const engine::Rectangle r = box.stageRect();
  cairo_rectangle(cr, r.x, r.y, r.width, r.height);
  cairo_clip(cr);
  const uint32_t c = engine.stage().color();
  cairo_set_source_rgb(cr, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0);
  cairo_paint(cr);
  engine::Renderer().render(engine.stage(), cr, box.stageToWindow());
  cairo_destroy(cr);
  return s;
}

}  // namespace

TEST(StageViewTest, ATileHiddenByAnOpaquePictureComesOutAsAWholeDrawingDoes) {
  engine::Engine engine(options());
  engine.stage().addChild(std::make_shared<engine::Picture>("wall.svg"));
  // The stage at 3, borders of 50 above and below: tiles wholly inside the backdrop, tiles on
  // its soft edges, tiles across the border.
  const int w = 300, h = 400;
  const app::Letterbox box(100, 100, w, h);
  engine::SurfacePtr surface = engine::makeSurface(w, h);
  app::StageView view;
  for (int i = 0; i < 3; ++i) {  // the backdrop's raster settles and is known to cover
    engine.runFrames(1);
    view.draw(engine, surface.get(), box);
  }
  // Every pixel spoilt, then everything redrawn: what a tile leaves unpainted shows.
  engine::fillRect(surface.get(), {0, 0, double(w), double(h)}, 0xFFFF00FF);
  engine.stage().setColor(0x80FF80);
  engine.runFrames(1);
  view.draw(engine, surface.get(), box);
  EXPECT_EQ(testsurfaces::maxDifference(surface.get(), wholeDrawing(engine, box, w, h).get()), 0);
}
