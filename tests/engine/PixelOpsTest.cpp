#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/raster/PixelOps.h"

namespace engine {
namespace {

TEST(PixelOpsTest, PixelsRoundTripUnpremultiplied) {
  SurfacePtr s = makeSurface(4, 1);
  ASSERT_TRUE(s);
  EXPECT_EQ(getPixel32(s.get(), 0, 0), 0u);  // new surfaces are transparent
  const uint32_t values[] = {0xFF3B2A4A, 0x80FF8000, 0x01FFFFFF};
  for (int i = 0; i < 3; ++i) setPixel32(s.get(), i, 0, values[i]);
  EXPECT_EQ(getPixel32(s.get(), 0, 0), values[0]);
  uint32_t half = getPixel32(s.get(), 1, 0);
  EXPECT_EQ(half >> 24, 0x80u);
  EXPECT_EQ((half >> 16) & 0xFF, 0xFFu);
  EXPECT_NEAR(double((half >> 8) & 0xFF), 0x80, 1);
  EXPECT_EQ(getPixel32(s.get(), 2, 0), 0x01FFFFFFu);
  setPixel32(s.get(), 3, 0, 0x00FF0000);
  EXPECT_EQ(getPixel32(s.get(), 3, 0), 0u);  // no colour survives zero alpha
  EXPECT_EQ(getPixel32(s.get(), 9, 0), 0u);  // outside
  EXPECT_EQ(makeSurface(0, 4), nullptr);
}

TEST(PixelOpsTest, RedTintTurnsEveryDrawnPixelOpaqueRed) {
  SurfacePtr s = makeSurface(5, 1);
  const uint32_t values[] = {0xFFFFFFFF, 0xFF000000, 0xFF3B2A4A, 0x4000FF00};
  for (int i = 0; i < 4; ++i) setPixel32(s.get(), i, 0, values[i]);
  ColorTransform red{1, 1, 1, 1, 255, -255, -255, 255};
  applyColorTransform(s.get(), red);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(getPixel32(s.get(), i, 0), 0xFFFF0000u) << i;
  EXPECT_EQ(getPixel32(s.get(), 4, 0), 0u);  // nothing was drawn there
  applyColorTransform(s.get(), red, true);
  EXPECT_EQ(getPixel32(s.get(), 4, 0), 0xFFFF0000u);
}

TEST(PixelOpsTest, ColorTransformMultipliesUnpremultipliedValues) {
  SurfacePtr s = makeSurface(1, 1);
  setPixel32(s.get(), 0, 0, 0x80FF0000);
  applyColorTransform(s.get(), {0.5, 1, 1, 0.5, 0, 0, 10, 0});
  uint32_t p = getPixel32(s.get(), 0, 0);
  EXPECT_EQ(p >> 24, 0x40u);
  EXPECT_NEAR(double((p >> 16) & 0xFF), 128, 3) << std::hex << p;
  EXPECT_NEAR(double(p & 0xFF), 10, 3);
}

TEST(PixelOpsTest, ColorBoundsRectFindsAndExcludes) {
  SurfacePtr s = makeSurface(10, 10);
  fillRect(s.get(), {2, 3, 4, 2}, 0xFFFF0000);
  setPixel32(s.get(), 8, 8, 0x8000FF00);
  struct Case {
    uint32_t mask, color;
    bool find;
    Rectangle expected;
  };
  const Case cases[] = {
      {0xFFFFFFFF, 0xFFFF0000, true, {2, 3, 4, 2}},
      {0x00FFFFFF, 0x0000FF00, true, {8, 8, 1, 1}},   // the half-transparent pixel by its colour
      {0xFF000000, 0x00000000, false, {2, 3, 7, 6}},  // everything not transparent
      {0xFFFFFFFF, 0xFF0000FF, true, {}},             // no such pixel
  };
  for (const Case& c : cases)
    EXPECT_EQ(colorBoundsRect(s.get(), c.mask, c.color, c.find), c.expected) << std::hex << c.color;
}

TEST(PixelOpsTest, ColorTransformGivesEachChannelsOwnArithmetic) {
  // Every kind of pixel (clear, faint, half, opaque; dark to bright) through transforms that
  // take the quick ways (one flat colour, one colour at any alpha) and the general one, with
  // rising and falling channels; each pixel against its own unpremultiplied arithmetic.
  const ColorTransform transforms[] = {
      {1, 1, 1, 1, 255, -255, -255, 255},  // everything drawn opaque red
      {0, 0, 0, 1, 40, 200, 90, 0},        // one colour, alpha kept
      {-1, -1, -1, 1, 255, 255, 255, 0},   // the negative: falling channels
      {0.5, 1.2, 0.25, 0.8, 40, -20, 100, 10},
      {2, 2, 2, 1, -255, -255, -255, 0},  // the dark half clipped to black: flat at one end only
      {0, 0, 0, -1, 10, 20, 30, 255},     // one colour, alpha inverted
  };
  std::vector<uint32_t> pixels;
  for (uint32_t a : {0x00u, 0x01u, 0x40u, 0x80u, 0xFEu, 0xFFu})
    for (uint32_t rgb : {0x000000u, 0xFF8000u, 0x3B2A4Au, 0xFFFFFFu}) pixels.push_back(a << 24 | rgb);
  const int n = int(pixels.size());
  for (const ColorTransform& t : transforms)
    for (bool includeTransparent : {false, true}) {
      SurfacePtr s = makeSurface(n, 1), expected = makeSurface(n, 1);
      for (int i = 0; i < n; ++i) setPixel32(s.get(), i, 0, pixels[i]);
      for (int i = 0; i < n; ++i) {
        const uint32_t u = getPixel32(s.get(), i, 0);
        if (u == 0 && !includeTransparent) continue;
        auto channel = [u](int shift, double m, double o) {
          return uint32_t(std::clamp(std::lround(((u >> shift) & 0xFF) * m + o), 0L, 255L)) << shift;
        };
        setPixel32(expected.get(), i, 0,
                   channel(24, t.alphaMultiplier, t.alphaOffset) | channel(16, t.redMultiplier, t.redOffset) |
                       channel(8, t.greenMultiplier, t.greenOffset) | channel(0, t.blueMultiplier, t.blueOffset));
      }
      applyColorTransform(s.get(), t, includeTransparent);
      for (int i = 0; i < n; ++i)
        EXPECT_EQ(getPixel32(s.get(), i, 0), getPixel32(expected.get(), i, 0))
            << std::hex << pixels[i] << " through " << t.redMultiplier << "/" << t.redOffset << ", all "
            << includeTransparent;
    }
}

TEST(PixelOpsTest, ColorBoundsRectTakesEachRowsOuterMatches) {
  // The second row reaches past the first on both sides; the third lies within.
  SurfacePtr s = makeSurface(10, 5);
  for (auto [x, y] : {std::pair{4, 1}, {1, 2}, {6, 2}, {2, 3}}) setPixel32(s.get(), x, y, 0xFF00FF00);
  EXPECT_EQ(colorBoundsRect(s.get(), 0xFFFFFFFF, 0xFF00FF00), (Rectangle{1, 1, 6, 3}));
}

TEST(PixelOpsTest, FillRectRoundsAndClips) {
  SurfacePtr s = makeSurface(4, 4);
  fillRect(s.get(), {2.4, -3, 10, 10}, 0xFF00FF00);
  EXPECT_EQ(colorBoundsRect(s.get(), 0xFFFFFFFF, 0xFF00FF00, true), (Rectangle{2, 0, 2, 4}));
  fillRect(s.get(), {0, 0, 4, 4}, 0);  // replaces, not blends
  EXPECT_EQ(colorBoundsRect(s.get(), 0xFF000000, 0, false), Rectangle{});
}

}  // namespace
}  // namespace engine
