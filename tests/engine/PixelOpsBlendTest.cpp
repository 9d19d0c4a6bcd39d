#include <gtest/gtest.h>

#include "engine/render/BlendMode.h"
#include "engine/render/PixelOps.h"

namespace engine {
namespace {

// One pixel of `below`, then one pixel of `above` drawn over it with the mode.
uint32_t blend(uint32_t below, uint32_t above, BlendMode mode) {
  SurfacePtr dst = makeSurface(1, 1), src = makeSurface(1, 1);
  setPixel32(dst.get(), 0, 0, below);
  setPixel32(src.get(), 0, 0, above);
  cairo_t* cr = cairo_create(dst.get());
  cairo_set_operator(cr, toCairoOperator(mode));
  cairo_set_source_surface(cr, src.get(), 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
  return getPixel32(dst.get(), 0, 0);
}

TEST(PixelOpsBlendTest, ModesCombineAsTheClassicPlayer) {
  struct Case {
    BlendMode mode;
    uint32_t below, above, expected;
  };
  const Case cases[] = {
      {BlendMode::Difference, 0xFFFF0000, 0xFFFFFFFF, 0xFF00FFFF},  // white over red: cyan
      {BlendMode::Difference, 0xFF000000, 0xFFFFFFFF, 0xFFFFFFFF},  // white over black: white
      {BlendMode::Difference, 0xFFFF0000, 0xFF000000, 0xFFFF0000},  // black changes nothing
      {BlendMode::Normal, 0xFFFF0000, 0xFF00FF00, 0xFF00FF00},
      {BlendMode::Multiply, 0xFFFF8000, 0xFFFFFFFF, 0xFFFF8000},
      {BlendMode::Screen, 0xFFFF8000, 0xFF000000, 0xFFFF8000},
      {BlendMode::Add, 0xFFFF0000, 0xFF00FF00, 0xFFFFFF00},
      {BlendMode::Lighten, 0xFF808080, 0xFFFF0000, 0xFFFF8080},
      {BlendMode::Darken, 0xFF808080, 0xFFFF0000, 0xFF800000},
      {BlendMode::Erase, 0xFFFF0000, 0xFF00FF00, 0x00000000},
      {BlendMode::Invert, 0xFF00FF80, 0xFFFFFFFF, 0xFFFF007F},
  };
  for (const Case& c : cases)
    EXPECT_EQ(blend(c.below, c.above, c.mode), c.expected) << blendModeName(c.mode);
  EXPECT_EQ(blend(0xFFFF0000, 0x80FFFFFF, BlendMode::Alpha) >> 24, 0x80u);
}

TEST(PixelOpsBlendTest, NamesRoundTrip) {
  for (int i = 0; i <= int(BlendMode::Hardlight); ++i)
    EXPECT_EQ(blendModeFromName(blendModeName(BlendMode(i))), BlendMode(i));
  EXPECT_EQ(blendModeFromName("hardlight"), BlendMode::Hardlight);
  EXPECT_EQ(blendModeFromName("sparkle"), std::nullopt);
}

}  // namespace
}  // namespace engine
