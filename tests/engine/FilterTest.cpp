#include <gtest/gtest.h>

#include "engine/raster/BoxBlur.h"
#include "engine/raster/Filters.h"

namespace engine {
namespace {

constexpr uint32_t kBlue = 0xFF0000FF;

// A w x h transparent surface with an opaque blue square of side `side` at (x, y).
SurfacePtr squareSurface(int w, int h, int x, int y, int side) {
  SurfacePtr s = makeSurface(w, h);
  fillRect(s.get(), {double(x), double(y), double(side), double(side)}, kBlue);
  return s;
}

int width(const SurfacePtr& s) { return cairo_image_surface_get_width(s.get()); }
int height(const SurfacePtr& s) { return cairo_image_surface_get_height(s.get()); }
uint32_t alphaAt(const SurfacePtr& s, int x, int y) { return getPixel32(s.get(), x, y) >> 24; }

double alphaSum(const SurfacePtr& s) {
  double sum = 0;
  for (int y = 0; y < height(s); ++y)
    for (int x = 0; x < width(s); ++x) sum += alphaAt(s, x, y);
  return sum;
}

TEST(FilterTest, OuterGlowSpreadsOutsideAndKeepsTheObjectOnTop) {
  SurfacePtr src = squareSurface(10, 10, 0, 0, 10);
  Padding pad;
  SurfacePtr out = applyFilters({GlowFilter{}}, src.get(), 1, &pad);
  ASSERT_TRUE(out);
  // A box 6 wide spreads 3 pixels to each side.
  EXPECT_EQ(pad, (Padding{3, 3, 3, 3}));
  EXPECT_EQ(width(out), 16);
  EXPECT_EQ(height(out), 16);
  EXPECT_EQ(getPixel32(out.get(), 8, 8), kBlue);
  uint32_t halo = getPixel32(out.get(), 1, 8);
  EXPECT_GT(halo >> 24, 0u);
  EXPECT_EQ(halo & 0x00FFFFFF, 0xFF0000u) << std::hex << halo;  // pure glow colour
  EXPECT_GT(alphaAt(out, 2, 8), alphaAt(out, 0, 8));            // fading away from the edge
}

TEST(FilterTest, KnockoutLeavesOnlyTheGlow) {
  SurfacePtr src = squareSurface(20, 20, 0, 0, 20);
  GlowFilter glow;
  glow.knockout = true;
  SurfacePtr out = applyFilters({glow}, src.get(), 1);
  ASSERT_TRUE(out);
  EXPECT_EQ(getPixel32(out.get(), 13, 13), 0u);  // the centre is empty
  EXPECT_GT(alphaAt(out, 1, 13), 0u);            // the halo stays
}

TEST(FilterTest, InnerGlowStaysInsideTheObject) {
  SurfacePtr src = squareSurface(30, 30, 5, 5, 20);
  GlowFilter glow;
  glow.inner = true;
  Padding pad;
  SurfacePtr out = applyFilters({glow}, src.get(), 1, &pad);
  ASSERT_TRUE(out);
  EXPECT_TRUE(pad.isZero());
  EXPECT_EQ(getPixel32(out.get(), 4, 15), 0u);      // outside: nothing
  EXPECT_EQ(getPixel32(out.get(), 15, 15), kBlue);  // deep inside: the object untouched
  uint32_t edge = getPixel32(out.get(), 5, 15);
  EXPECT_EQ(edge >> 24, 0xFFu);
  EXPECT_GT((edge >> 16) & 0xFF, 0x40u) << std::hex << edge;  // red creeps in at the edge

  // An object filling the whole image still glows at the image's border.
  SurfacePtr full = squareSurface(20, 20, 0, 0, 20);
  SurfacePtr fullOut = applyFilters({glow}, full.get(), 1);
  EXPECT_GT((getPixel32(fullOut.get(), 0, 10) >> 16) & 0xFF, 0x40u);

  glow.knockout = true;  // inner knockout: the glow alone, inside the shape
  SurfacePtr ko = applyFilters({glow}, src.get(), 1);
  EXPECT_EQ(getPixel32(ko.get(), 15, 15), 0u);
  EXPECT_EQ(getPixel32(ko.get(), 5, 15) & 0x00FFFFFF, 0xFF0000u);
}

TEST(FilterTest, DropShadowAt45DegreesFallsRightAndDown) {
  SurfacePtr src = squareSurface(10, 10, 0, 0, 10);
  DropShadowFilter shadow;  // distance 4, angle 45: about 3 pixels right and 3 down
  Padding pad;
  SurfacePtr out = applyFilters({shadow}, src.get(), 1, &pad);
  ASSERT_TRUE(out);
  EXPECT_GT(pad.right, pad.left);
  EXPECT_GT(pad.bottom, pad.top);
  const int ox = pad.left, oy = pad.top;  // where the object sits
  uint32_t belowRight = getPixel32(out.get(), ox + 11, oy + 11);
  EXPECT_GT(belowRight >> 24, 0x40u);
  EXPECT_EQ(belowRight & 0x00FFFFFF, 0u);  // black shadow
  EXPECT_EQ(alphaAt(out, ox - 1, oy - 1), 0u);
  EXPECT_EQ(getPixel32(out.get(), ox + 5, oy + 5), kBlue);

  // Inside, the shadow falls where the outside is moved in: the top-left edges.
  DropShadowFilter innerShadow;
  innerShadow.inner = true;
  SurfacePtr big = squareSurface(20, 20, 0, 0, 20);
  SurfacePtr inside = applyFilters({innerShadow}, big.get(), 1);
  EXPECT_LT(getPixel32(inside.get(), 1, 1) & 0xFF, 0x80u);  // darkened
  EXPECT_EQ(getPixel32(inside.get(), 18, 18), kBlue);       // untouched

  shadow.hideObject = true;
  SurfacePtr hidden = applyFilters({shadow}, src.get(), 1);
  EXPECT_EQ(getPixel32(hidden.get(), ox + 5, oy + 5), 0xFF000000u);  // the shadow where the object was
}

TEST(FilterTest, PaddingScalesWithTheDrawingAndTheQuality) {
  struct Case {
    Filter filter;
    double scale;
    Padding expected;
  };
  DropShadowFilter right;
  right.angle = 0, right.distance = 10, right.blurX = right.blurY = 0.5;  // 1 pixel wide at scale 2: no blur
  const Case cases[] = {
      {BlurFilter{4, 4, 1}, 1, {2, 2, 2, 2}},  // width 4: 1 whole tap and a half tap each side
      {BlurFilter{4, 4, 1}, 2, {4, 4, 4, 4}},  // width 8
      {BlurFilter{4, 4, 3}, 1, {6, 6, 6, 6}},  // three passes spread three times as far
      {BlurFilter{4, 0, 1}, 1, {2, 0, 2, 0}}, {GlowFilter{}, 0.5, {1, 1, 1, 1}},  // width 3
      {ColorMatrixFilter{}, 4, {}},           {right, 2, {0, 0, 20, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(filterPadding(c.filter, c.scale), c.expected) << c.scale;
  std::vector<Filter> list = {GlowFilter{}, BlurFilter{}};
  EXPECT_EQ(filterPadding(list, 1), (Padding{5, 5, 5, 5}));
}

TEST(FilterTest, BlurKeepsTheAlphaAndChainsInOrder) {
  SurfacePtr src = squareSurface(12, 12, 2, 2, 8);
  Padding pad;
  std::vector<Filter> list = {BlurFilter{5, 3, 2}, GlowFilter{}};
  SurfacePtr blurred = applyFilters({list[0]}, src.get(), 1.5);
  SurfacePtr out = applyFilters(list, src.get(), 1.5, &pad);
  ASSERT_TRUE(blurred && out);
  EXPECT_NEAR(alphaSum(blurred), alphaSum(src), alphaSum(src) * 0.01);
  EXPECT_EQ(pad, filterPadding(list, 1.5));
  EXPECT_EQ(width(out), 12 + pad.left + pad.right);
  // Premultiplied output never has a colour brighter than its alpha.
  cairo_surface_flush(blurred.get());
  auto* data = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(blurred.get()));
  int stride = cairo_image_surface_get_stride(blurred.get()) / 4;
  for (int y = 0; y < height(blurred); ++y)
    for (int x = 0; x < width(blurred); ++x) ASSERT_LE(data[y * stride + x] & 0xFF, data[y * stride + x] >> 24);
}

TEST(FilterTest, ColorMatrixWorksOnUnpremultipliedColour) {
  SurfacePtr src = makeSurface(2, 1);
  setPixel32(src.get(), 0, 0, 0xFFFF8000);
  setPixel32(src.get(), 1, 0, 0x80FF8000);
  ColorMatrixFilter swap;  // red and blue exchanged
  swap.matrix = {0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0};
  SurfacePtr out = applyFilters({swap, ColorMatrixFilter{}}, src.get(), 1);
  ASSERT_TRUE(out);
  EXPECT_EQ(getPixel32(out.get(), 0, 0), 0xFF0080FFu);
  uint32_t half = getPixel32(out.get(), 1, 0);
  EXPECT_EQ(half >> 24, 0x80u);
  EXPECT_EQ(half & 0xFF, 0xFFu) << std::hex << half;
  EXPECT_NEAR(double((half >> 8) & 0xFF), 0x80, 1);
}

TEST(FilterTest, EmptyListCopiesAndBadSourceFails) {
  SurfacePtr src = squareSurface(4, 4, 1, 1, 2);
  Padding pad{9, 9, 9, 9};
  SurfacePtr out = applyFilters({}, src.get(), 1, &pad);
  ASSERT_TRUE(out);
  EXPECT_NE(out.get(), src.get());
  EXPECT_TRUE(pad.isZero());
  EXPECT_EQ(getPixel32(out.get(), 1, 1), kBlue);
  EXPECT_EQ(applyFilters({GlowFilter{}}, nullptr, 1), nullptr);
  EXPECT_EQ(Filter(GlowFilter{}), Filter(GlowFilter{}));
  EXPECT_NE(Filter(GlowFilter{}), Filter(DropShadowFilter{}));
}

TEST(FilterTest, FractionalBoxWidthSplitsTheEdgeTap) {
  EXPECT_TRUE(BoxKernel::forWidth(1).isIdentity());
  EXPECT_TRUE(BoxKernel::forWidth(0.3).isIdentity());
  BoxKernel k = BoxKernel::forWidth(4);
  EXPECT_EQ(k.radius, 1);
  EXPECT_FLOAT_EQ(k.edge, 0.5f);
  // One bright pixel spread by a width-4 box: weights 0.5, 1, 1, 1, 0.5 over 4.
  std::vector<float> line = {0, 0, 0, 400, 0, 0, 0};
  boxBlur(line, 7, 1, 1, 4, 0, 1);
  const float expected[] = {0, 50, 100, 100, 100, 50, 0};
  for (int i = 0; i < 7; ++i) EXPECT_NEAR(line[i], expected[i], 1e-3) << i;
}

}  // namespace
}  // namespace engine
