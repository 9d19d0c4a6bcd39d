/*
 * Draws the toolkit demo into an off-screen cairo image and reads single pixels to tell whether a
 * slider stands open, then checks that an engine destroyed in mid-animation leaves no display
 * object behind. Frames have to run between a pointer move and the pixel read, since the sliders
 * take time to open and close.
 */
#include <cairo.h>

#include <cstdlib>

#include "demo/ToolkitDemo.h"
#include "engine/render/Renderer.h"
#include "tests/toolkit/ToolkitFixture.h"

namespace {

class ToolkitDemoTest : public ToolkitTest {
 protected:
  // Renders the stage; with TOOLKIT_DEMO_PNG set, also writes it there (NAME-suffix.png).
  uint32_t renderAndPixel(const char* suffix, int x, int y) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 480, 800);
    cairo_t* cr = cairo_create(surface);
    // White goes down first, so a spot the stage leaves undrawn reads 0xFFFFFF and can't pass for
    // the cream background.
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    engine.renderer().render(stage(), cr, engine::Matrix{});
    cairo_destroy(cr);
    // Cairo requires a flush before its pixel memory is read directly.
    cairo_surface_flush(surface);
    if (const char* base = std::getenv("TOOLKIT_DEMO_PNG"))
      cairo_surface_write_to_png(surface, (std::string(base) + "-" + suffix + ".png").c_str());
    // The stride counts bytes, so the row is found on the byte pointer before the cast to 32-bit
    // pixels.
    auto* row = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface) +
                                            y * cairo_image_surface_get_stride(surface));
    // Copied out first, as the pixel memory goes with the surface. The mask then cuts off alpha:
    // 0xFFFFF4E0 becomes 0xFFF4E0.
    uint32_t px = row[x];
    cairo_surface_destroy(surface);
    return px & 0xFFFFFF;
  }
};

TEST_F(ToolkitDemoTest, ShowsItsControlsAndAnswersThePointer) {
  auto demo = demo::makeToolkitDemo(engine.context());
  stage().addChild(demo);
  engine.runFrames(20);
  EXPECT_EQ(renderAndPixel("idle", 5, 790), 0xFFF4E0u) << "cream background";
  // Hover each manager: its slider opens into the room on its side, and goes back after.
  struct Case {
    const char* side;
    double buttonX, buttonY;
    int sliderX, sliderY;
  };
  for (Case c : {Case{"right", 56, 128, 200, 128}, Case{"left", 424, 228, 300, 228}, Case{"bottom", 60, 332, 60, 460},
                 Case{"top", 420, 572, 420, 440}}) {
    EXPECT_EQ(renderAndPixel("idle", c.sliderX, c.sliderY), 0xFFF4E0u) << c.side;
    stage().pointerMove(c.buttonX, c.buttonY);
    engine.runFrames(20);
    EXPECT_NE(renderAndPixel(c.side, c.sliderX, c.sliderY), 0xFFF4E0u) << c.side;
    // Leaves the button so that its slider closes before the next case probes the background.
    stage().pointerMove(240, 780);
    engine.runFrames(30);
    EXPECT_EQ(renderAndPixel("after", c.sliderX, c.sliderY), 0xFFF4E0u) << c.side;
  }
  EXPECT_TRUE(errors.empty());
}

TEST_F(ToolkitDemoTest, NothingOutlivesItsEngineWhileBurstsAndBlinksRun) {
  // The fixture's own engine may hold objects too, so the count is compared with the one before
  // and not with zero.
  size_t before = engine::DisplayObject::liveObjects();
  for (int frames : {1, 20, 75}) {
    SCOPED_TRACE(frames);
    {
      engine::Engine own(options());
      own.stage().addChild(demo::makeToolkitDemo(own.context()));
      // The first frame starts a burst's timer and a blink; later ones end it mid-run.
      own.runFrames(frames);
      own.stage().pointerMove(56, 128);
      own.runFrames(2);
    }
    EXPECT_EQ(engine::DisplayObject::liveObjects(), before);
  }
}

}  // namespace
