#include <cairo.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <future>
#include <string>
#include <vector>

#include "engine/raster/PictureCache.h"
#include "engine/raster/RasterWorker.h"
#include "tests/support/TempArt.h"

// Rasters announced ahead are parsed, measured and rendered on a thread of their own: what the
// cache then gives out is byte for byte what it makes on the main thread, the turned copies
// too, and a drawing that needs one before the thread is done waits for it or makes it itself.

using namespace engine;

namespace {

std::filesystem::path art() {
  return testart::folder(
      "raster-worker",
      {{"glow.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="80">)"
        R"(<defs><radialGradient id="g"><stop offset="0" stop-color="#FFF"/>)"
        R"(<stop offset="1" stop-color="#C48"/></radialGradient>)"
        R"(<filter id="b"><feGaussianBlur stdDeviation="3"/></filter></defs>)"
        R"svg(<rect width="120" height="80" fill="url(#g)"/>)svg"
        R"svg(<g id="star" opacity="0.8"><circle cx="40" cy="30" r="12" fill="#FC3" filter="url(#b)"/></g>)svg"
        R"svg(<path id="wave" d="M10 70 Q40 50 70 70 T110 60" stroke="#036" stroke-width="4" fill="none"/></svg>)svg"},
       {"broken.svg", "<svg xmlns="}});
}

struct Request {
  const char* file;
  const char* element;
  double scale;
  int quarter;
};

bool sameBytes(cairo_surface_t* a, cairo_surface_t* b) {
  if (!a || !b) return a == b;
  const int h = cairo_image_surface_get_height(a), stride = cairo_image_surface_get_stride(a);
  return cairo_image_surface_get_width(a) == cairo_image_surface_get_width(b) &&
         h == cairo_image_surface_get_height(b) && stride == cairo_image_surface_get_stride(b) &&
         std::memcmp(cairo_image_surface_get_data(a), cairo_image_surface_get_data(b), size_t(stride) * h) == 0;
}

}  // namespace

TEST(RasterWorkerTest, RastersMadeOnTheWorkerAreTheMainThreadsByteForByte) {
  const std::vector<Request> requests = {
      {"glow.svg", "", 2.25, 0},      // a whole page with a gradient
      {"glow.svg", "star", 2.25, 1},  // an element with opacity and a blur, turned a quarter
      {"glow.svg", "wave", 1.7, 3},   // off the steps, three quarters
      {"glow.svg", "", 1, 2},
  };
  PictureCache here(art()), there(art());
  there.prepareOnWorker();
  for (const Request& r : requests) {
    EXPECT_GT(here.prepare(r.file, r.element, r.scale, r.quarter, 5), 0u) << r.element;
    EXPECT_GT(there.prepare(r.file, r.element, r.scale, r.quarter, 5), 0u) << r.element;
  }
  // Not counted until in place: what the worker holds is not the cache's yet.
  EXPECT_EQ(there.cachedRasterBytes(), 0u);
  for (const Request& r : requests) {
    Point o1, o2;
    double s1 = 0, s2 = 0;
    auto a = here.raster(r.file, r.element, r.scale, &o1, &s1, 6);
    auto b = there.raster(r.file, r.element, r.scale, &o2, &s2, 6);
    ASSERT_TRUE(a && b) << r.element << " " << there.lastError();
    EXPECT_TRUE(sameBytes(a.get(), b.get())) << r.element;
    EXPECT_EQ(o1, o2);
    EXPECT_EQ(s1, s2);
    if (r.quarter > 0) {
      auto ta = here.turnedRaster(r.file, r.element, r.scale, r.quarter, nullptr, nullptr, nullptr, nullptr, 6);
      auto tb = there.turnedRaster(r.file, r.element, r.scale, r.quarter, nullptr, nullptr, nullptr, nullptr, 6);
      EXPECT_TRUE(sameBytes(ta.get(), tb.get())) << r.element;
    }
  }
  EXPECT_EQ(here.cachedRasterBytes(), there.cachedRasterBytes());
  EXPECT_EQ(here.cachedRasterCount(), there.cachedRasterCount());
}

TEST(RasterWorkerTest, APictureThatCannotBeMadeOnTheWorkerDrawsNothingAndSaysWhy) {
  PictureCache cache(art());
  cache.prepareOnWorker();
  cache.prepare("broken.svg", "", 2, 0, 5);
  cache.prepare("glow.svg", "nothing-of-this-name", 2, 0, 5);
  EXPECT_EQ(cache.raster("broken.svg", "", 2, nullptr, nullptr, 6), nullptr);
  EXPECT_NE(cache.lastError().find("broken.svg"), std::string::npos) << cache.lastError();
  EXPECT_EQ(cache.raster("glow.svg", "nothing-of-this-name", 2, nullptr, nullptr, 6), nullptr);
  EXPECT_NE(cache.lastError().find("nothing-of-this-name"), std::string::npos) << cache.lastError();
}

TEST(RasterWorkerTest, TasksRunInOrderAndOneWithdrawnBeforeItBeganNeverRuns) {
  RasterWorker worker;
  std::promise<void> go;
  std::shared_future<void> released = go.get_future().share();
  std::vector<int> order;
  std::atomic<bool> started{false};
  auto first = worker.post([&] {
    started = true;
    released.wait();
    order.push_back(1);
  });
  auto second = worker.post([&] { order.push_back(2); });
  auto third = worker.post([&] { order.push_back(3); });
  while (!started) std::this_thread::yield();
  EXPECT_FALSE(worker.withdraw(*first));  // running: it can only be waited for
  EXPECT_TRUE(worker.withdraw(*second));
  go.set_value();
  worker.wait(*third);
  worker.wait(*second);  // withdrawn: returns at once
  EXPECT_EQ(order, (std::vector<int>{1, 3}));
  EXPECT_EQ(worker.ran(), 2u);
}

TEST(RasterWorkerTest, ACacheLetGoWithRastersStillOnTheWorkerEndsCleanly) {
  auto cache = std::make_unique<PictureCache>(art());
  cache->prepareOnWorker();
  for (int i = 1; i <= 8; ++i) cache->prepare("glow.svg", "", 0.5 * i, 0, 5);
  cache->setRasterBudget(0);
  cache->keepWithinBudget({});  // some let go while made
  cache.reset();
}

TEST(RasterWorkerTest, APictureGrowingPastASliceOfAFrameShrinksTheRasterMadeAheadAtItsFullSize) {
  PictureCache cache(art());
  cache.prepareOnWorker();
  // 120 x 80 at 16: 1920 x 1280 pixels, made ahead; the growth then asks for steps below it.
  cache.prepare("glow.svg", "", 16, 0, 5);
  double used = 0;
  ASSERT_TRUE(cache.raster("glow.svg", "", 1, nullptr, &used, 6));
  EXPECT_LT(used, 2);  // small steps are made as ever
  const size_t count = cache.cachedRasterCount();
  ASSERT_TRUE(cache.raster("glow.svg", "", 8, nullptr, &used, 7));
  EXPECT_EQ(used, 16);
  ASSERT_TRUE(cache.raster("glow.svg", "", 11, nullptr, &used, 8));
  EXPECT_EQ(used, 16);
  EXPECT_EQ(cache.cachedRasterCount(), count);
  // A raster made as it was drawn stands in for nothing: a picture shrinking from it steps.
  PictureCache plain(art());
  ASSERT_TRUE(plain.raster("glow.svg", "", 16, nullptr, &used, 5));
  ASSERT_TRUE(plain.raster("glow.svg", "", 8, nullptr, &used, 6));
  EXPECT_EQ(used, 8);
}
