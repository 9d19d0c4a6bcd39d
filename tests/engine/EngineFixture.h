#pragma once
#include <cairo.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/Engine.h"
#include "engine/display/Shape.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/raster/PixelOps.h"
#include "engine/render/Renderer.h"
#include "tests/support/Shapes.h"

// A fresh engine for each test: its own clock, stage and class registry.
class EngineTest : public ::testing::Test {
 protected:
  engine::Engine engine;

  static std::shared_ptr<engine::Sprite> box(double x, double y, double w, double h, uint32_t color = 0xE84A5F) {
    return testshapes::box(x, y, w, h, color);
  }
  static std::shared_ptr<engine::Shape> ring(double cx, double cy, double outer, double inner) {
    return testshapes::ring(cx, cy, outer, inner);
  }
};

// Renders the stage 1:1 and returns the unpremultiplied pixel at (x, y).
inline uint32_t stagePixelAt(engine::Engine& e, int x, int y) {
  engine::SurfacePtr s = engine::makeSurface(480, 800);
  cairo_t* cr = cairo_create(s.get());
  e.renderer().render(e.stage(), cr, engine::Matrix{});
  cairo_destroy(cr);
  return engine::getPixel32(s.get(), x, y);
}
