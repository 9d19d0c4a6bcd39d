/*
 * Checks blend modes on single pixels and on raw premultiplied data. One test draws a pixel over
 * another through the cairo operator for each mode and compares the result with a table. Another
 * runs blendDifference and cairo's own difference operator on identical surfaces and requires
 * equal words. The last turns mode names into modes and back.
 */
#include <gtest/gtest.h>

#include "engine/raster/BlendMode.h"
#include "engine/raster/PixelOps.h"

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
  // All inputs are opaque, so premultiplying loses nothing and results can be compared exactly.
  // Darken, for example, takes the lesser of each channel: 80,80,80 with FF,00,00 gives 80,00,00.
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
  for (const Case& c : cases) EXPECT_EQ(blend(c.below, c.above, c.mode), c.expected) << blendModeName(c.mode);
  // Only the alpha byte is compared here; the resulting colour is left unchecked.
  EXPECT_EQ(blend(0xFFFF0000, 0x80FFFFFF, BlendMode::Alpha) >> 24, 0x80u);
}

// Stores premultiplied words as they stand, so that every value cairo can hold is reachable.
void fillRaw(cairo_surface_t* s, uint32_t (*pixel)(int x, int y)) {
  // Cairo requires a flush before its pixels are touched directly and a mark_dirty afterwards, or
  // it may work from stale contents.
  cairo_surface_flush(s);
  unsigned char* data = cairo_image_surface_get_data(s);
  for (int y = 0; y < cairo_image_surface_get_height(s); ++y)
    for (int x = 0; x < cairo_image_surface_get_width(s); ++x)
      reinterpret_cast<uint32_t*>(data + y * cairo_image_surface_get_stride(s))[x] = pixel(x, y);
  cairo_surface_mark_dirty(s);
}

// A spread of premultiplied pixels: clear, faint, half and opaque, each channel anywhere from
// nothing to its alpha.
uint32_t spreadPixel(int i) {
  // The remainder by 7 picks the alpha and the quotient picks the channel shares, in quarters of
  // that alpha, so no channel exceeds it. For i = 10, a is 128 and k is 1, giving shares 32, 96
  // and 128: 0x80206080. The values repeat after 35 steps.
  static const uint32_t alphas[] = {0, 1, 37, 128, 200, 254, 255};
  const uint32_t a = alphas[i % 7], k = uint32_t(i / 7);
  auto share = [a](uint32_t n) { return a * (n % 5) / 4; };
  return a << 24 | share(k) << 16 | share(k + 2) << 8 | share(k * 3 + 1);
}

TEST(PixelOpsBlendTest, OwnDifferenceGivesCairosPixels) {
  // Every pair of the spread, the source hanging off the target's left and bottom edges.
  constexpr int kSide = 70;
  SurfacePtr source = makeSurface(kSide, kSide), ours = makeSurface(kSide, kSide), cairos = makeSurface(kSide, kSide);
  // The source varies only by column and the target only by row, so their crossings pair up the
  // values. Both sides outrun the 35-step cycle even after the shift below.
  fillRaw(source.get(), [](int x, int y) { return spreadPixel(x + 1); });
  fillRaw(ours.get(), [](int x, int y) { return spreadPixel(y); });
  fillRaw(cairos.get(), [](int x, int y) { return spreadPixel(y); });
  // Target column 69 and rows 0 to 2 receive no source and must match cairo too.
  blendDifference(ours.get(), source.get(), -1, 3);
  cairo_t* cr = cairo_create(cairos.get());
  cairo_set_operator(cr, CAIRO_OPERATOR_DIFFERENCE);
  cairo_set_source_surface(cr, source.get(), -1, 3);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_flush(ours.get());
  cairo_surface_flush(cairos.get());
  int differ = 0;
  for (int y = 0; y < kSide; ++y) {
    const auto* a = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(ours.get()) +
                                                      y * cairo_image_surface_get_stride(ours.get()));
    const auto* b = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(cairos.get()) +
                                                      y * cairo_image_surface_get_stride(cairos.get()));
    // Every mismatch is counted, but only the first five are printed.
    for (int x = 0; x < kSide; ++x)
      if (a[x] != b[x] && differ++ < 5) ADD_FAILURE() << x << "," << y << ": " << std::hex << a[x] << " != " << b[x];
  }
  EXPECT_EQ(differ, 0);
}

TEST(PixelOpsBlendTest, NamesRoundTrip) {
  // This relies on modes being numbered from 0 without gaps; one placed after Hardlight would not
  // be visited.
  for (int i = 0; i <= int(BlendMode::Hardlight); ++i)
    EXPECT_EQ(blendModeFromName(blendModeName(BlendMode(i))), BlendMode(i));
  EXPECT_EQ(blendModeFromName("hardlight"), BlendMode::Hardlight);
  EXPECT_EQ(blendModeFromName("sparkle"), std::nullopt);
}

}  // namespace
}  // namespace engine
