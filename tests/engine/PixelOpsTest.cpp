#include <gtest/gtest.h>

#include "engine/render/PixelOps.h"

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

TEST(PixelOpsTest, FillRectRoundsAndClips) {
  SurfacePtr s = makeSurface(4, 4);
  fillRect(s.get(), {2.4, -3, 10, 10}, 0xFF00FF00);
  EXPECT_EQ(colorBoundsRect(s.get(), 0xFFFFFFFF, 0xFF00FF00, true), (Rectangle{2, 0, 2, 4}));
  fillRect(s.get(), {0, 0, 4, 4}, 0);  // replaces, not blends
  EXPECT_EQ(colorBoundsRect(s.get(), 0xFF000000, 0, false), Rectangle{});
}

}  // namespace
}  // namespace engine
