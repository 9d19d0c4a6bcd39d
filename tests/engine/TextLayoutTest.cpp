#include <gtest/gtest.h>

#include "engine/raster/PixelOps.h"
#include "engine/text/FontSetup.h"
#include "engine/text/TextLayout.h"

namespace engine {
namespace {

class TextLayoutTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { setupPrivateFontconfig(); }
};

TEST_F(TextLayoutTest, MeasureGrowsWithTextAndWraps) {
  TextStyle style;
  Point shortSize = measureText("Hi", style);
  Point longSize = measureText("Hello there, friend", style);
  EXPECT_GT(shortSize.x, 5);
  EXPECT_GT(longSize.x, shortSize.x * 3);
  EXPECT_NEAR(longSize.y, shortSize.y, 0.01);
  EXPECT_GT(shortSize.y, style.size);  // a line is taller than the font size
  EXPECT_LT(shortSize.y, style.size * 2);

  Point wrapped = measureText("Hello there, friend", style, 100);
  EXPECT_LE(wrapped.x, 100);
  EXPECT_GT(wrapped.y, shortSize.y * 1.5);

  Point twoLines = measureText("Hi\nHi", style);
  TextStyle spaced = style;
  spaced.leading = 10, spaced.letterSpacing = 3;
  Point spacedLines = measureText("Hi\nHi", spaced);
  EXPECT_NEAR(spacedLines.y, twoLines.y + 10, 0.5);
  EXPECT_NEAR(spacedLines.x, twoLines.x + 3, 0.5);  // one gap between H and i

  TextStyle big = style;
  big.size = 44;
  EXPECT_NEAR(measureText("Hi", big).x, shortSize.x * 2, shortSize.x * 0.1);
}

// Where the plum text lands when drawn into a 200 x 40 box at (10, 10).
Rectangle inkOf(const TextStyle& style, const TextBox& box, const std::string& text) {
  SurfacePtr s = makeSurface(240, 80);
  cairo_t* cr = cairo_create(s.get());
  cairo_translate(cr, 10, 10);
  drawText(cr, text, style, box);
  cairo_destroy(cr);
  return colorBoundsRect(s.get(), 0xFF000000, 0, false);
}

TEST_F(TextLayoutTest, DrawsInsideTheBoxWithAlignment) {
  TextStyle style;
  TextBox box{200, 40};
  Rectangle left = inkOf(style, box, "Hi");
  ASSERT_FALSE(left.isEmpty());
  EXPECT_GE(left.x, 12);  // the 2-unit gutter
  EXPECT_LT(left.x, 16);
  EXPECT_GE(left.y, 12);
  style.align = TextStyle::Right;
  Rectangle right = inkOf(style, box, "Hi");
  EXPECT_GT(right.right(), 200);
  EXPECT_LE(right.right(), 208);
  style.align = TextStyle::Center;
  Rectangle centre = inkOf(style, box, "Hi");
  EXPECT_NEAR(centre.x + centre.width / 2, 110, 3);

  // Text too long for the box is clipped to it; wrapped text breaks onto a second line.
  Rectangle clipped = inkOf(TextStyle{}, {80, 30}, "Hello there, friend");
  EXPECT_LE(clipped.right(), 90);
  EXPECT_LE(clipped.bottom(), 40);
  Rectangle wrapped = inkOf(TextStyle{}, {100, 70, true}, "Hello there, friend");
  EXPECT_LE(wrapped.right(), 110);
  EXPECT_GT(wrapped.height, 35);
}

}  // namespace
}  // namespace engine
