#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/raster/PictureCache.h"

namespace engine {
namespace {

const char* kRoot = TOYPHONE_SOURCE_DIR "/tests/data/render";

int width(const SurfacePtr& s) { return cairo_image_surface_get_width(s.get()); }
int height(const SurfacePtr& s) { return cairo_image_surface_get_height(s.get()); }

// The picture's pixel at SVG point (x, y), from a raster and its origin and scale.
uint32_t pixelAt(const SurfacePtr& s, Point origin, double scale, double x, double y) {
  return getPixel32(s.get(), int(std::floor((x - origin.x) * scale)), int(std::floor((y - origin.y) * scale)));
}

TEST(PictureCacheTest, InfoGivesThePageOrTheElementBox) {
  PictureCache cache(kRoot);
  auto page = cache.info("pictures.svg", "");
  ASSERT_TRUE(page) << cache.lastError();
  EXPECT_EQ(page->bounds, (Rectangle{0, 0, 200, 100}));  // viewBox units, not the 400 x 200 size

  auto box = cache.info("pictures.svg", "box");
  ASSERT_TRUE(box) << cache.lastError();
  EXPECT_NEAR(box->bounds.x, 10, 0.01);
  EXPECT_NEAR(box->bounds.y, 20, 0.01);
  EXPECT_NEAR(box->bounds.width, 30, 0.01);
  EXPECT_NEAR(box->bounds.height, 40, 0.01);
  EXPECT_EQ(cache.info("pictures.svg", "#box")->bounds, box->bounds);

  // A viewBox of another shape than the page, not at 0, 0: boxes are relative to its corner.
  auto offset = cache.info("offset.svg", "r");
  ASSERT_TRUE(offset) << cache.lastError();
  EXPECT_NEAR(offset->bounds.x, 10, 0.01);
  EXPECT_NEAR(offset->bounds.width, 30, 0.01);
  EXPECT_EQ(cache.info("offset.svg", "")->bounds, (Rectangle{0, 0, 200, 100}));

  auto plain = cache.info("nested/plain.svg", "");
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->bounds, (Rectangle{0, 0, 20, 10}));  // no viewBox: its size in pixels
}

TEST(PictureCacheTest, RastersThePageAndElementsWhereTheyLie) {
  PictureCache cache(kRoot);
  Point origin{-1, -1};
  double scale = 0;
  // A raster mostly clear is cut to where its ink reaches: the page's pictures span (10, 8) to
  // (170, 70), the soft one's blur included.
  SurfacePtr page = cache.raster("pictures.svg", "", 1, &origin, &scale);
  ASSERT_TRUE(page) << cache.lastError();
  EXPECT_EQ(origin, (Point{10, 8}));
  EXPECT_EQ(width(page), 160);
  EXPECT_EQ(height(page), 62);
  EXPECT_EQ(pixelAt(page, origin, scale, 25, 40), 0xFFE84A5Fu);

  SurfacePtr box = cache.raster("pictures.svg", "box", 2, &origin, &scale);
  ASSERT_TRUE(box) << cache.lastError();
  EXPECT_EQ(scale, 2);
  // Made with room for antialiasing and filters, kept without the clear margin.
  EXPECT_EQ(origin, (Point{10, 20}));
  EXPECT_EQ(width(box), 60);
  EXPECT_EQ(pixelAt(box, origin, scale, 25, 40), 0xFFE84A5Fu);
  EXPECT_EQ(pixelAt(box, origin, scale, 9.5, 40), 0u);

  SurfacePtr offset = cache.raster("offset.svg", "r", 1, &origin, &scale);
  ASSERT_TRUE(offset);
  EXPECT_EQ(pixelAt(offset, origin, scale, 25, 40), 0xFFFF9F43u);
  EXPECT_EQ(pixelAt(offset, origin, scale, 9, 40), 0u);
  EXPECT_LE(width(offset), 30 + 2 * 2);  // no filters in this file: two pixels of margin at most
}

TEST(PictureCacheTest, ElementsWithOpacityOrFiltersStillDraw) {
  PictureCache cache(kRoot);
  Point origin;
  double scale = 0;
  SurfacePtr faded = cache.raster("pictures.svg", "faded", 1, &origin, &scale);
  ASSERT_TRUE(faded) << cache.lastError();
  uint32_t centre = pixelAt(faded, origin, scale, 150, 50);
  EXPECT_NEAR(double(centre >> 24), 128, 2);
  EXPECT_NEAR(double(centre & 0xFF), 0x9C, 2);

  auto soft = cache.info("pictures.svg", "soft");
  ASSERT_TRUE(soft);
  SurfacePtr blurred = cache.raster("pictures.svg", "soft", 1, &origin, &scale);
  ASSERT_TRUE(blurred);
  // The blur reaches beyond the ink box, and the raster with it.
  EXPECT_GT(pixelAt(blurred, origin, scale, soft->bounds.x - 1, soft->bounds.y + 10) >> 24, 0u);
  EXPECT_GT(width(blurred), soft->bounds.width + 2);
  EXPECT_GT(pixelAt(blurred, origin, scale, 90, 20) >> 24, 0xF0u);
}

TEST(PictureCacheTest, ReusesRastersAndParsesEachFileOnce) {
  PictureCache cache(kRoot);
  SurfacePtr a = cache.raster("pictures.svg", "box", 2);
  SurfacePtr b = cache.raster("pictures.svg", "box", 1.9);  // the same step of 2^(1/4)
  SurfacePtr c = cache.raster("pictures.svg", "box", 1);
  cache.raster("pictures.svg", "faded", 1);
  cache.info("pictures.svg", "soft");
  ASSERT_TRUE(a && c);
  EXPECT_EQ(a.get(), b.get());
  EXPECT_NE(a.get(), c.get());
  EXPECT_EQ(cache.cachedRasterCount(), 3u);
  EXPECT_EQ(cache.parseCount(), 1u);
  cache.clear();
  EXPECT_EQ(cache.cachedRasterCount(), 0u);
  EXPECT_NE(cache.raster("pictures.svg", "box", 2), nullptr);
  EXPECT_EQ(cache.parseCount(), 1u);
}

TEST(PictureCacheTest, QuantisesScalesUpToStepsOfAQuarterOctave) {
  EXPECT_DOUBLE_EQ(PictureCache::quantiseScale(1), 1);
  EXPECT_DOUBLE_EQ(PictureCache::quantiseScale(2), 2);
  EXPECT_DOUBLE_EQ(PictureCache::quantiseScale(0.5), 0.5);
  EXPECT_NEAR(PictureCache::quantiseScale(1.01), std::pow(2, 0.25), 1e-9);
  EXPECT_DOUBLE_EQ(PictureCache::quantiseScale(0.95), 1);
  EXPECT_DOUBLE_EQ(PictureCache::quantiseScale(1e6), 64);
}

TEST(PictureCacheTest, ErrorsNameTheFileAndElement) {
  PictureCache cache(kRoot);
  EXPECT_FALSE(cache.info("missing.svg", ""));
  EXPECT_NE(cache.lastError().find("missing.svg"), std::string::npos);
  EXPECT_EQ(cache.raster("pictures.svg", "nosuch", 1), nullptr);
  EXPECT_NE(cache.lastError().find("pictures.svg#nosuch"), std::string::npos) << cache.lastError();
  EXPECT_FALSE(cache.info("pictures.svg", "nosuch"));
  EXPECT_FALSE(cache.info("broken.svg", ""));
  EXPECT_NE(cache.lastError().find("broken.svg"), std::string::npos);
  EXPECT_EQ(cache.raster("pictures.svg", "box", 0), nullptr);
}

// Found by the SVG fuzzer: a page or element too large for an int size was cast to one.
TEST(PictureCacheTest, RefusesRastersTooLargeToMakeEvenAtAbsurdSizes) {
  PictureCache cache(kRoot);
  for (const char* id : {"", "wide"}) {
    ASSERT_TRUE(cache.info("huge.svg", id)) << cache.lastError();
    EXPECT_EQ(cache.raster("huge.svg", id, 1), nullptr) << id;
    EXPECT_NE(cache.lastError().find("too large"), std::string::npos) << cache.lastError();
  }
}

// Parsing a document that declares entities leaks in librsvg, so it is refused before parsing.
TEST(PictureCacheTest, RefusesDocumentsDeclaringEntitiesUnparsed) {
  PictureCache cache(kRoot);
  EXPECT_FALSE(cache.info("entities.svg", ""));
  EXPECT_NE(cache.lastError().find("entity declarations"), std::string::npos) << cache.lastError();
  EXPECT_EQ(cache.raster("entities.svg", "box", 1), nullptr);
  EXPECT_EQ(cache.parseCount(), 0u);
}

TEST(PictureCacheTest, RefusesPathsOutsideTheArtFolder) {
  PictureCache cache(std::string(kRoot) + "/nested");
  for (const char* path : {"../pictures.svg", "/etc/hostname", "x/../../pictures.svg", ""}) {
    EXPECT_FALSE(cache.info(path, "")) << path;
    EXPECT_EQ(cache.raster(path, "", 1), nullptr) << path;
  }
  EXPECT_NE(cache.lastError().find("relative"), std::string::npos);
  EXPECT_TRUE(cache.info("plain.svg", ""));
  EXPECT_TRUE(cache.info("./plain.svg", ""));
  EXPECT_EQ(cache.parseCount(), 1u);  // one file under two spellings
}

// A parse holds far more than its file: only the files used last stay parsed. The others keep
// their boxes, and a raster at a new size parses the file again and draws the same pixels.
TEST(PictureCacheTest, LetsGoOfParsesUsedLongestAgoButKeepsTheirBoxes) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("toyphone-parses-" + std::to_string(getpid()));
  fs::create_directories(dir);
  const size_t files = PictureCache::kKeptParses + 2;
  for (size_t i = 0; i < files; ++i)
    std::ofstream(dir / (std::to_string(i) + ".svg"))
        << "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='20'><circle id='c' cx='" << 10 + i % 20
        << "' cy='10' r='6' fill='#e84a5f'/></svg>";
  PictureCache cache(dir), fresh(dir);
  auto name = [](size_t i) { return std::to_string(i) + ".svg"; };
  ASSERT_TRUE(cache.raster(name(0), "c", 1)) << cache.lastError();
  for (size_t i = 1; i < files; ++i) ASSERT_TRUE(cache.info(name(i), "c")) << cache.lastError();
  EXPECT_EQ(cache.parseCount(), files);

  auto box = cache.info(name(0), "c");
  ASSERT_TRUE(box);
  EXPECT_NEAR(box->bounds.x, 4, 0.01);
  EXPECT_TRUE(cache.raster(name(0), "c", 1));  // kept
  EXPECT_EQ(cache.parseCount(), files);

  SurfacePtr again = cache.raster(name(0), "c", 2);
  EXPECT_EQ(cache.parseCount(), files + 1);
  SurfacePtr once = fresh.raster(name(0), "c", 2);
  ASSERT_TRUE(again && once);
  ASSERT_EQ(width(again), width(once));
  for (int y = 0; y < height(once); ++y)
    for (int x = 0; x < width(once); ++x) ASSERT_EQ(getPixel32(again.get(), x, y), getPixel32(once.get(), x, y));
  fs::remove_all(dir);
}

}  // namespace
}  // namespace engine
