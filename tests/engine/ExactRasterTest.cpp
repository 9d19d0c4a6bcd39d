#include <cairo.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "engine/Engine.h"
#include "engine/display/Picture.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/raster/PictureCache.h"
#include "engine/render/Renderer.h"
#include "tests/support/TempArt.h"

// A picture that keeps its size is rasterized at exactly that size and shown as a blit; one
// whose size keeps changing is drawn from the rasters of its scale's steps meanwhile, so that
// it does not rasterize SVG every frame.

using namespace engine;

namespace {

std::filesystem::path artRoot() {
  // A red 40 x 20 bar filling its page: at 1.1 its edges fall on whole pixels.
  return testart::folder("exact-raster",
                         {{"bar.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">)"
                                      R"(<rect width="40" height="20" fill="#FF0000"/></svg>)"},
                          {"dot.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20">)"
                                      R"(<circle cx="10" cy="10" r="9" fill="#0000FF"/></svg>)"}});
}

const double kOffStep = 1.1;  // between the steps 1 and 2^(1/4)

double rasterScaleAt(PictureCache& cache, double scale, uint64_t frame, const char* file = "bar.svg") {
  double used = 0;
  EXPECT_TRUE(cache.raster(file, "", scale, nullptr, &used, frame));
  return used;
}

// Pixels of the surface that are neither clear nor fully opaque.
int partlyCovered(cairo_surface_t* s) {
  cairo_surface_flush(s);
  int n = 0;
  for (int y = 0; y < cairo_image_surface_get_height(s); ++y)
    for (int x = 0; x < cairo_image_surface_get_width(s); ++x) {
      uint32_t a = getPixel32(s, x, y) >> 24;
      n += a != 0 && a != 0xFF;
    }
  return n;
}

}  // namespace

TEST(ExactRasterTest, AScaleAskedForAgainInALaterFrameGetsItsExactRaster) {
  PictureCache cache(artRoot());
  const double step = PictureCache::quantiseScale(kOffStep);
  EXPECT_DOUBLE_EQ(rasterScaleAt(cache, kOffStep, 1), step);      // first sight: the step
  EXPECT_DOUBLE_EQ(rasterScaleAt(cache, kOffStep, 1), step);      // again in the same frame
  EXPECT_DOUBLE_EQ(rasterScaleAt(cache, kOffStep, 2), kOffStep);  // the next frame: exact
  EXPECT_DOUBLE_EQ(rasterScaleAt(cache, kOffStep, 9), kOffStep);  // and kept
  EXPECT_DOUBLE_EQ(rasterScaleAt(cache, 1.15, 0), step);          // outside the frames: steps only
  EXPECT_DOUBLE_EQ(rasterScaleAt(cache, 1.15, 20), step);
  EXPECT_DOUBLE_EQ(rasterScaleAt(cache, 1.15, 25), step);  // too long after: not settled yet
  EXPECT_DOUBLE_EQ(rasterScaleAt(cache, 1.15, 26), 1.15);
  EXPECT_DOUBLE_EQ(rasterScaleAt(cache, 1, 30), 1);  // a step is its own exact raster
}

TEST(ExactRasterTest, APictureNewAtAScaleAnotherSettledAtGetsItsExactRasterAtOnce) {
  PictureCache cache(artRoot());
  const double step = PictureCache::quantiseScale(kOffStep);
  rasterScaleAt(cache, kOffStep, 1);
  ASSERT_DOUBLE_EQ(rasterScaleAt(cache, kOffStep, 2), kOffStep);             // the bar settled at 1.1
  EXPECT_DOUBLE_EQ(rasterScaleAt(cache, kOffStep, 5, "dot.svg"), kOffStep);  // the dot: no stand-in first
  EXPECT_DOUBLE_EQ(rasterScaleAt(cache, 1.15, 6, "dot.svg"), step);          // a scale nobody settled at: the step
}

TEST(ExactRasterTest, AGrowingPictureMakesNoRasterBeyondItsSteps) {
  PictureCache cache(artRoot());
  std::set<double> used;
  for (int frame = 1; frame <= 60; ++frame) used.insert(rasterScaleAt(cache, 1 + frame / 60.0, frame));
  // 1 to 2 crosses four steps of 2^(1/4) (1 itself never asked for), each left behind as it goes.
  EXPECT_EQ(used.size(), 4u);
  EXPECT_LE(cache.cachedRasterCount(), 2u);
  for (double s : used) EXPECT_DOUBLE_EQ(s, PictureCache::quantiseScale(s));
}

TEST(ExactRasterTest, ManyCopiesAtDifferentSizesKeepAFewExactRastersWithoutChurn) {
  PictureCache cache(artRoot());
  const double scales[] = {1.05, 1.1, 1.12, 1.14, 1.16, 1.18};  // one step, six sizes
  std::vector<cairo_surface_t*> lastFrame;
  for (int frame = 1; frame <= 6; ++frame) {
    std::vector<cairo_surface_t*> surfaces;
    for (double s : scales) surfaces.push_back(cache.raster("bar.svg", "", s, nullptr, nullptr, frame).get());
    // Four exact rasters and the step's stand-in for the rest; the same ones every frame.
    EXPECT_LE(cache.cachedRasterCount(), 5u);
    if (frame > 2) {
      EXPECT_EQ(surfaces, lastFrame) << "frame " << frame;
    }
    lastFrame = surfaces;
  }
}

TEST(ExactRasterTest, AStillPictureSettlesToACrispBlitAlsoInAKeptLayer) {
  for (bool kept : {false, true}) {
    SCOPED_TRACE(kept ? "in a kept layer" : "on its own");
    EngineOptions o;
    o.artRoot = artRoot();
    Engine engine(o);
    auto holder = std::make_shared<Sprite>();
    holder->setX(100);
    holder->setY(100);
    holder->setScaleX(kOffStep);
    holder->setScaleY(kOffStep);
    holder->setCacheAsBitmap(kept);
    holder->addChild(std::make_shared<Picture>("bar.svg"));
    engine.stage().addChild(holder);
    SurfacePtr s = makeSurface(480, 800);
    auto frame = [&] {
      cairo_t* cr = cairo_create(s.get());
      cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
      cairo_paint(cr);
      cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
      engine.renderer().render(engine.stage(), cr, Matrix{});
      cairo_destroy(cr);
    };
    frame();
    EXPECT_GT(partlyCovered(s.get()), 0);  // the stand-in, resampled
    frame();
    EXPECT_EQ(partlyCovered(s.get()), 0);
    EXPECT_EQ(getPixel32(s.get(), 100, 100), 0xFFFF0000u);
    EXPECT_EQ(getPixel32(s.get(), 143, 121), 0xFFFF0000u);
    EXPECT_EQ(getPixel32(s.get(), 144, 121), 0u);
    EXPECT_EQ(getPixel32(s.get(), 143, 122), 0u);
  }
}

TEST(ExactRasterTest, StandInsNobodyTakesKeepOnlyTheObjectsAliveOnce) {
  // Drawn frame after frame with none taking the stand-ins (as a screenshot or a soak draws): a
  // growing picture, made anew every frame as a scene's would be, is drawn from a stand-in each
  // time. The list must not hold every one ever drawn: each dead one keeps its memory.
  EngineOptions o;
  o.artRoot = artRoot();
  Engine engine(o);
  SurfacePtr s = makeSurface(480, 800);
  std::shared_ptr<Picture> last;
  constexpr int kFrames = 5000;
  for (int frame = 1; frame <= kFrames; ++frame) {
    if (last) engine.stage().removeChild(last.get());
    last = std::make_shared<Picture>("bar.svg");
    last->setScaleX(1 + frame * 1e-4);
    last->setScaleY(1 + frame * 1e-4);
    engine.stage().addChild(last);
    cairo_t* cr = cairo_create(s.get());
    engine.renderer().render(engine.stage(), cr, Matrix{});
    cairo_destroy(cr);
  }
  auto standIns = engine.renderer().takeStandIns();
  EXPECT_LT(standIns.size(), size_t(kFrames) / 2);
  ASSERT_FALSE(standIns.empty());
  EXPECT_EQ(standIns.back().lock(), last);  // the one alive, drawn last, is still there
  EXPECT_TRUE(engine.renderer().takeStandIns().empty());
}
