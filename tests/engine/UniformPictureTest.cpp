/*
 * Compares two drawings of a one-coloured sheet over a gradient, byte for byte. The expected one
 * is the stage drawn without the sheet, with the sheet's raster from the picture cache then
 * painted on by cairo; the other is the stage drawn with the sheet on it.
 */
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/display/Picture.h"
#include "engine/display/Stage.h"
#include "engine/raster/PictureCache.h"
#include "engine/raster/PixelOps.h"
#include "engine/render/Renderer.h"
#include "tests/support/StageDrawing.h"
#include "tests/support/TempArt.h"

// A picture of one colour throughout (a sheet over the stage that only catches presses) is drawn
// as a fill of its box: pixel for pixel what a blit of its raster gives, over whatever lies beneath.

using namespace engine;

namespace {

std::string sheet(const std::string& opacity) {
  return R"(<svg xmlns="http://www.w3.org/2000/svg" width="60" height="40">)"
         R"(<rect width="60" height="40" fill="#3B2A4A" fill-opacity=")" +
         opacity + R"("/></svg>)";
}

EngineOptions options() {
  // The gradient varies in both colour and opacity, so the sheet is blended over many different
  // pixels. The last piece needs its own raw string delimiter because url(#g)" contains the
  // sequence that would end a plain one.
  const char* rainbow =
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)"
      R"(<defs><linearGradient id="g" x1="0" y1="0" x2="1" y2="1">)"
      R"(<stop offset="0" stop-color="#FF9F43"/><stop offset="1" stop-color="#8FD3F4" stop-opacity="0.4"/>)"
      R"svg(</linearGradient></defs><rect width="100" height="100" fill="url(#g)"/></svg>)svg";
  EngineOptions o;
  o.artRoot = testart::folder(
      "uniform-picture",
      {{"rainbow.svg", rainbow}, {"faint.svg", sheet("0.01")}, {"half.svg", sheet("0.5")}, {"clear.svg", sheet("0")}});
  return o;
}

SurfacePtr drawStage(Engine& engine) { return teststage::drawStage(engine, 100, 100); }

// Each row is found by its surface's own stride, and only 400 bytes are compared, 100 pixels of 4
// bytes, so row padding cannot matter.
bool samePixels(cairo_surface_t* a, cairo_surface_t* b) {
  for (int y = 0; y < 100; ++y)
    if (std::memcmp(cairo_image_surface_get_data(a) + y * cairo_image_surface_get_stride(a),
                    cairo_image_surface_get_data(b) + y * cairo_image_surface_get_stride(b), 400))
      return false;
  return true;
}

}  // namespace

TEST(UniformPictureTest, ASheetOfOneColourIsDrawnAsItsRasterWouldBe) {
  // At 0.01 the alpha is only about 3 of 255, where rounding shows most; at 0 the backdrop must
  // come through unchanged.
  for (const char* file : {"faint.svg", "half.svg", "clear.svg"}) {
    SCOPED_TRACE(file);
    Engine engine(options());
    engine.stage().addChild(std::make_shared<Picture>("rainbow.svg", "", Point{0, 0}));
    // Must be drawn before the sheet joins the stage, or the sheet would be in it twice.
    SurfacePtr expected = drawStage(engine);
    auto sheetPicture = std::make_shared<Picture>(file, "", Point{0, 0});
    sheetPicture->setX(20), sheetPicture->setY(30);
    engine.stage().addChild(sheetPicture);

    SurfacePtr raster = engine.pictures().raster(file, "", 1);
    ASSERT_TRUE(raster);
    cairo_t* cr = cairo_create(expected.get());
    // The same offset as the sheet's position: it covers x 20 to 79 and y 30 to 69, leaving bare
    // backdrop all round.
    cairo_set_source_surface(cr, raster.get(), 20, 30);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(expected.get());

    SurfacePtr drawn = drawStage(engine);
    EXPECT_TRUE(samePixels(drawn.get(), expected.get()));
  }
}
