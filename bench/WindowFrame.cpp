/*
 * Advances the engine one frame at a time and draws its stage into an in-memory surface through a
 * letterbox, keeping the share redrawn for the caller to read. The letterbox and the picture
 * cache's base scale are set together, at construction and again when the stage's turn changes.
 */
#include "bench/WindowFrame.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "app/StageView.h"
#include "engine/Engine.h"
#include "engine/display/Stage.h"
#include "engine/raster/PictureCache.h"

namespace bench {

WindowFrame::WindowFrame(engine::Engine& engine, int width, int height, bool whole)
    : engine_(engine), width_(width), height_(height), canvas_(width, height), whole_(whole) {
  fitStage();
}

bool WindowFrame::wholeAsked() {
  const char* whole = std::getenv("TOYPHONE_BENCH_WHOLE");
  // Unset, empty or exactly "0" gives false; other text, even "false", gives true.
  return whole && *whole && std::string(whole) != "0";
}

void WindowFrame::fitStage() {
  const engine::Stage& stage = engine_.stage();
  box_ = app::Letterbox(stage.stageWidth(), stage.stageHeight(), width_, height_, stage.viewTurn());
  engine_.pictures().setBaseScale(box_.scale());
}

void WindowFrame::frame() {
  engine_.runFrames(1);
  // A game lying turned asks the view to turn with it, as the window follows it.
  if (engine_.stage().viewTurn() != box_.turn()) fitStage();
  if (whole_) view_.forget();
  const auto& drawn = view_.draw(engine_, canvas_.surface(), box_);
  double area = 0;
  for (const auto& b : drawn.boxes) area += b.width * b.height;
  // In a 480x800 window, one redrawn box of 240x400 gives 96000 / 384000 = 0.25.
  redrawn_ = area / (double(width_) * height_);
  benchmark::DoNotOptimize(cairo_image_surface_get_data(canvas_.surface()));
}

bool WindowFrame::writePng(const std::string& file) const {
  return cairo_surface_write_to_png(canvas_.surface(), file.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace bench
