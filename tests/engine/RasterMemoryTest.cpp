#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <utility>

#include "engine/raster/PictureCache.h"
#include "tests/support/TempArt.h"

// The rasters held come to what the stage shows: a raster that only stood in for another goes
// once that one is made, a picture zooming does not keep every size it passed through, and past
// the budget the rasters of pictures no longer shown are let go.

using namespace engine;

namespace {

std::filesystem::path artRoot() {
  const char* bar = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">)"
                    R"(<rect width="40" height="20" fill="#FF0000"/></svg>)";
  // Soft, lopsided and with a clear margin, so that a turn or a lost cut would show.
  const char* badge = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="30">)"
                      R"(<rect x="1" y="1" width="30" height="14" fill="#3366FF" opacity="0.6"/>)"
                      R"(<circle cx="30" cy="20" r="7" fill="#FF9F43"/></svg>)";
  return testart::folder("raster-memory", {{"a.svg", bar}, {"b.svg", bar}, {"badge.svg", badge}});
}

size_t bytesOf(const SurfacePtr& s) {
  return size_t(cairo_image_surface_get_stride(s.get())) * size_t(cairo_image_surface_get_height(s.get()));
}

bool samePixels(const SurfacePtr& a, const SurfacePtr& b) {
  const int w = cairo_image_surface_get_width(a.get()), h = cairo_image_surface_get_height(a.get());
  if (w != cairo_image_surface_get_width(b.get()) || h != cairo_image_surface_get_height(b.get())) return false;
  for (int y = 0; y < h; ++y)
    if (std::memcmp(cairo_image_surface_get_data(a.get()) + y * cairo_image_surface_get_stride(a.get()),
                    cairo_image_surface_get_data(b.get()) + y * cairo_image_surface_get_stride(b.get()), size_t(w) * 4))
      return false;
  return true;
}

}  // namespace

TEST(RasterMemoryTest, AStandInGoesOnceItsScaleHasARasterOfItsOwn) {
  PictureCache cache(artRoot());
  cache.raster("a.svg", "", 1.1, nullptr, nullptr, 1);  // first sight: its step stands in
  SurfacePtr exact = cache.raster("a.svg", "", 1.1, nullptr, nullptr, 2);
  EXPECT_EQ(cache.cachedRasterCount(), 1u);
  EXPECT_EQ(cache.cachedRasterBytes(), bytesOf(exact));

  // A step that also stood in for another scale (two copies at nearby sizes) stays.
  cache.raster("b.svg", "", 1.1, nullptr, nullptr, 1);
  cache.raster("b.svg", "", 1.12, nullptr, nullptr, 1);
  cache.raster("b.svg", "", 1.1, nullptr, nullptr, 2);
  EXPECT_EQ(cache.cachedRasterCount(), 3u);
}

TEST(RasterMemoryTest, AZoomingPictureKeepsOnlyTheStepsOfItsLastFrames) {
  PictureCache cache(artRoot());
  for (int frame = 1; frame <= 12; ++frame)
    cache.raster("a.svg", "", std::pow(2.0, frame / 4.0), nullptr, nullptr, frame);
  EXPECT_LE(cache.cachedRasterCount(), 2u);
  // Back and forth between two steps: both are kept and neither is made again.
  PictureCache pulsing(artRoot());
  for (int frame = 1; frame <= 40; ++frame)
    pulsing.raster("a.svg", "", frame % 20 < 10 ? 1 : 1.19, nullptr, nullptr, frame);
  EXPECT_EQ(pulsing.cachedRasterCount(), 2u);
}

TEST(RasterMemoryTest, PastTheBudgetRastersOfPicturesNoLongerShownGoFirst) {
  PictureCache cache(artRoot());
  cache.raster("a.svg", "", 4, nullptr, nullptr, 1);
  cache.raster("b.svg", "", 4, nullptr, nullptr, 1);
  cache.raster("b.svg", "", 8, nullptr, nullptr, 2);
  const std::set<std::pair<std::string, std::string>> shown{{"b.svg", ""}};

  cache.setRasterBudget(cache.cachedRasterBytes());  // within it: nothing goes
  cache.keepWithinBudget(shown);
  EXPECT_EQ(cache.cachedRasterCount(), 3u);

  // Drawn in the last two frames, every raster stays whatever the budget.
  cache.setRasterBudget(0);
  cache.keepWithinBudget(shown);
  EXPECT_EQ(cache.cachedRasterCount(), 3u);

  // Later: a's raster goes, and of b's the one it drew last stays.
  cache.raster("b.svg", "", 8, nullptr, nullptr, 400);
  cache.keepWithinBudget(shown);
  EXPECT_EQ(cache.cachedRasterCount(), 1u);
  double used = 0;
  cache.raster("b.svg", "", 8, nullptr, &used, 401);
  EXPECT_EQ(used, 8);
  EXPECT_EQ(cache.cachedRasterCount(), 1u);
}

TEST(RasterMemoryTest, APictureShownOnlyTurnedKeepsOnlyItsTurnedPixels) {
  PictureCache fresh(artRoot());
  fresh.raster("badge.svg", "", 1.5, nullptr, nullptr, 1);
  const SurfacePtr upright = fresh.raster("badge.svg", "", 1.5, nullptr, nullptr, 2);
  for (int quarter = 1; quarter <= 3; ++quarter) {
    SCOPED_TRACE(quarter);
    PictureCache cache(artRoot());
    cache.turnedRaster("badge.svg", "", 1.5, quarter, nullptr, nullptr, nullptr, nullptr, 1);
    const SurfacePtr turned = cache.turnedRaster("badge.svg", "", 1.5, quarter, nullptr, nullptr, nullptr, nullptr, 2);
    EXPECT_EQ(cache.cachedRasterBytes(), bytesOf(turned));
    ASSERT_NE(cache.inkHull("badge.svg", ""), nullptr);
    // Asked for upright after all, it has the very pixels it was made with, and keeps them.
    const SurfacePtr again = cache.raster("badge.svg", "", 1.5, nullptr, nullptr, 3);
    EXPECT_TRUE(samePixels(again, upright));
    cache.turnedRaster("badge.svg", "", 1.5, quarter, nullptr, nullptr, nullptr, nullptr, 4);
    EXPECT_EQ(cache.cachedRasterBytes(), bytesOf(turned) + bytesOf(upright));
  }
}

TEST(RasterMemoryTest, AZoomTurnedByQuartersHoldsNoTurnedStandInNorItsLastStepOnceAtRest) {
  // A flash in a turned game: growing frame by frame, every request a stand-in, then at rest.
  PictureCache cache(artRoot());
  uint64_t frame = 1;
  for (; frame <= 8; ++frame) {
    const double scale = 1 + 0.05 * double(frame);
    // A stand-in is drawn resampled from its upright pixels: no turned copy is made of it.
    EXPECT_EQ(cache.turnedRaster("badge.svg", "", scale, 1, nullptr, nullptr, nullptr, nullptr, frame), nullptr);
  }
  cache.turnedRaster("badge.svg", "", 1.4, 1, nullptr, nullptr, nullptr, nullptr, frame);
  const SurfacePtr rest = cache.turnedRaster("badge.svg", "", 1.4, 1, nullptr, nullptr, nullptr, nullptr, frame + 1);
  ASSERT_NE(rest, nullptr);
  // At rest only its turned pixels stay: not the steps it grew through, nor the one it stood in on.
  EXPECT_EQ(cache.cachedRasterCount(), 1u);
  EXPECT_EQ(cache.cachedRasterBytes(), bytesOf(rest));
}

TEST(RasterMemoryTest, TurnedCopiesOfARasterHeldUprightGoOnceTheTurnHasPassed) {
  const std::set<std::pair<std::string, std::string>> shown{{"badge.svg", ""}};
  auto turned = [](PictureCache& cache, uint64_t frame) {
    return cache.turnedRaster("badge.svg", "", 1, 1, nullptr, nullptr, nullptr, nullptr, frame);
  };
  // A dial drawn upright that passes a quarter turn for one frame: the copy goes two frames on.
  PictureCache passing(artRoot());
  const SurfacePtr upright = passing.raster("badge.svg", "", 1, nullptr, nullptr, 1);
  const SurfacePtr once = turned(passing, 2);
  ASSERT_NE(once, nullptr);
  passing.raster("badge.svg", "", 1, nullptr, nullptr, 4);
  EXPECT_EQ(passing.cachedRasterBytes(), bytesOf(upright) + bytesOf(once));
  passing.raster("badge.svg", "", 1, nullptr, nullptr, 5);
  EXPECT_EQ(passing.cachedRasterBytes(), bytesOf(upright));
  EXPECT_TRUE(samePixels(turned(passing, 6), once));  // made again, the same pixels
  // Made ahead for a screen to come, a half-turned copy (as large as the quarter's) waits for it
  // while the quarter's, passing, goes.
  passing.prepare("badge.svg", "", 1, 2, 10);
  passing.raster("badge.svg", "", 1, nullptr, nullptr, 20);
  EXPECT_EQ(passing.cachedRasterBytes(), bytesOf(upright) + bytesOf(once));

  // One given out again stays while it is drawn, then goes once idle for 120 frames, within the
  // budget too.
  PictureCache resting(artRoot());
  resting.raster("badge.svg", "", 1, nullptr, nullptr, 1);
  turned(resting, 2);
  turned(resting, 3);
  resting.raster("badge.svg", "", 1, nullptr, nullptr, 100);
  resting.keepWithinBudget(shown);
  EXPECT_EQ(resting.cachedRasterBytes(), bytesOf(upright) + bytesOf(once));
  resting.raster("badge.svg", "", 1, nullptr, nullptr, 200);
  resting.keepWithinBudget(shown);
  EXPECT_EQ(resting.cachedRasterBytes(), bytesOf(upright));

  // A picture shown only turned keeps its one copy whenever it was drawn.
  PictureCache onlyTurned(artRoot());
  turned(onlyTurned, 1);
  onlyTurned.raster("a.svg", "", 1, nullptr, nullptr, 400);
  const size_t held = onlyTurned.cachedRasterBytes();
  onlyTurned.keepWithinBudget(shown);
  EXPECT_EQ(onlyTurned.cachedRasterBytes(), held);
}
