#include <cairo.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Engine.h"
#include "engine/display/BitmapData.h"
#include "engine/display/Picture.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/render/Renderer.h"
#include "tests/support/TempArt.h"

// A picture turned by whole quarters at its raster's size is drawn from a turned copy of its
// raster: every part of it must land where the turn puts it, whatever the registration.

using namespace engine;

namespace {
class TurnedPictureTest : public ::testing::Test {
 protected:
  TurnedPictureTest() : engine(options()) {}
  static EngineOptions options() {
    // A 40 x 20 flag at (10, 6) on a clear 64 x 40 page: red left half, blue right half, a
    // green square in its top left corner; and the same flag filling its page: no see-through
    // pixel at all.
    auto dir = testart::folder("turned-picture",
                               {{"flag.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="40">)"
                                             R"(<rect x="10" y="6" width="20" height="20" fill="#FF0000"/>)"
                                             R"(<rect x="30" y="6" width="20" height="20" fill="#0000FF"/>)"
                                             R"(<rect x="10" y="6" width="8" height="8" fill="#00FF00"/></svg>)"},
                                {"full.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">)"
                                             R"(<rect width="20" height="20" fill="#FF0000"/>)"
                                             R"(<rect x="20" width="20" height="20" fill="#0000FF"/>)"
                                             R"(<rect width="8" height="8" fill="#00FF00"/></svg>)"}});
    EngineOptions o;
    o.artRoot = dir;
    return o;
  }
  uint32_t pixelAt(Point p) {
    SurfacePtr s = makeSurface(480, 800);
    cairo_t* cr = cairo_create(s.get());
    engine.renderer().render(engine.stage(), cr, Matrix{});
    cairo_destroy(cr);
    return getPixel32(s.get(), int(std::floor(p.x)), int(std::floor(p.y)));
  }
  Engine engine;
};
}  // namespace

TEST_F(TurnedPictureTest, EveryQuarterTurnPutsEachPartWhereTheTurnTakesIt) {
  struct Page {
    const char* file;
    Point flag;  // where the flag lies on the page
  };
  for (const Page& page : {Page{"flag.svg", {10, 6}}, Page{"full.svg", {0, 0}}}) {
    for (double turn : {0.0, 90.0, 180.0, -90.0}) {
      for (Point registration : {Point{0, 0}, Point{20, 10}, Point{3, 17}}) {
        SCOPED_TRACE(testing::Message() << page.file << ", turn " << turn << ", registration " << registration.x << ","
                                        << registration.y);
        auto holder = std::make_shared<Sprite>();
        holder->setX(240);
        holder->setY(400);
        holder->setRotation(turn);
        auto picture = std::make_shared<Picture>(page.file, "", registration);
        holder->addChild(picture);
        engine.stage().addChild(holder);
        // Points on the flag, in its own coordinates.
        auto at = [&](double x, double y) {
          return picture->localToGlobal({page.flag.x + x - registration.x, page.flag.y + y - registration.y});
        };
        EXPECT_EQ(pixelAt(at(4, 4)), 0xFF00FF00u);
        EXPECT_EQ(pixelAt(at(14, 14)), 0xFFFF0000u);
        EXPECT_EQ(pixelAt(at(30, 4)), 0xFF0000FFu);
        EXPECT_EQ(pixelAt(at(38, 18)), 0xFF0000FFu);
        EXPECT_EQ(pixelAt(at(0.5, 19.5)), 0xFFFF0000u);  // the flag's corners
        EXPECT_EQ(pixelAt(at(39.5, 0.5)), 0xFF0000FFu);
        EXPECT_EQ(pixelAt(at(45, 10)), 0u);  // beyond the flag: nothing drawn
        EXPECT_EQ(pixelAt(at(-3, 10)), 0u);
        engine.stage().removeChild(holder);
      }
    }
  }
}
