#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/Engine.h"
#include "engine/display/Picture.h"
#include "engine/display/Stage.h"
#include "engine/raster/PixelOps.h"
#include "engine/render/Renderer.h"
#include "tests/support/TempArt.h"

// A picture turned by other than quarters redraws no more than its ink turned: a round dial's
// box stays the size of the dial whatever its turn, and still holds every pixel it paints.

using namespace engine;

namespace {

class InkHullTest : public ::testing::Test {
 protected:
  InkHullTest() : engine(options()) {}
  static EngineOptions options() {
    // A disc of radius 40 on a 100 x 100 page, off its centre, and a bar beside it.
    auto dir = testart::folder(
        "inkhull", {{"dial.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)"
                                 R"(<circle id="disc" cx="45" cy="50" r="40" fill="#C03050"/>)"
                                 R"(<rect id="bar" x="10" y="40" width="80" height="6" fill="#204080"/></svg>)"}});
    EngineOptions o;
    o.artRoot = dir;
    return o;
  }
  // The bounds of every pixel that is not clear after drawing the stage into 300 x 300.
  Rectangle paintedBox() {
    SurfacePtr s = makeSurface(300, 300);
    cairo_t* cr = cairo_create(s.get());
    engine.renderer().render(engine.stage(), cr, Matrix{});
    cairo_destroy(cr);
    cairo_surface_flush(s.get());
    const unsigned char* data = cairo_image_surface_get_data(s.get());
    const int stride = cairo_image_surface_get_stride(s.get());
    int l = 300, t = 300, r = -1, b = -1;
    for (int y = 0; y < 300; ++y)
      for (int x = 0; x < 300; ++x)
        if (reinterpret_cast<const uint32_t*>(data + y * stride)[x] >> 24)
          l = std::min(l, x), r = std::max(r, x), t = std::min(t, y), b = y;
    return r < 0 ? Rectangle{} : Rectangle{double(l), double(t), double(r - l + 1), double(b - t + 1)};
  }
  static bool contains(const Rectangle& outer, const Rectangle& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.right() >= inner.right() &&
           outer.bottom() >= inner.bottom();
  }

  Engine engine;
};

TEST_F(InkHullTest, ATurnedPictureBoxHoldsItsInkAndLittleMore) {
  for (const char* id : {"disc", "bar"}) {
    auto picture = std::make_shared<Picture>("dial.svg", id, Point{45, 50});
    picture->setX(150), picture->setY(150);
    picture->setScaleX(2), picture->setScaleY(2);
    engine.stage().addChild(picture);
    paintedBox();  // a first raster: the ink is known from then on
    for (double degrees : {0.0, 10.0, 30.0, 45.0, 62.5, 90.0, 133.0, 200.0, 271.0, 333.0}) {
      picture->setRotation(degrees);
      const Rectangle box = picture->drawnBoundsThrough(picture->concatenatedMatrix());
      const Rectangle painted = paintedBox();
      // With the two pixels the damage tracker adds around every box for antialiasing.
      EXPECT_TRUE(contains(box.inflated(2, 2), painted)) << id << " at " << degrees << " degrees";
      const Rectangle turnedPage = picture->concatenatedMatrix().transformRect(picture->drawnBounds());
      EXPECT_LE(box.width * box.height, turnedPage.width * turnedPage.height + 1e-6) << id << " at " << degrees;
      if (std::string(id) == "disc") {
        // Within a few pixels and a few per cent of the disc's 160 pixels, at any turn.
        EXPECT_LE(box.width, 160 * 1.03 + 6) << degrees;
        EXPECT_LE(box.height, 160 * 1.03 + 6) << degrees;
      }
    }
    engine.stage().removeChild(picture);
  }
}

TEST_F(InkHullTest, BeforeAnyRasterTheTurnedRectangleStands) {
  auto picture = std::make_shared<Picture>("dial.svg", "disc");
  engine.stage().addChild(picture);
  picture->setRotation(45);
  const Matrix m = picture->concatenatedMatrix();
  const Rectangle expected = m.transformRect(picture->drawnBounds());
  const Rectangle box = picture->drawnBoundsThrough(m);
  EXPECT_DOUBLE_EQ(box.width, expected.width);
  EXPECT_DOUBLE_EQ(box.height, expected.height);
}

}  // namespace
