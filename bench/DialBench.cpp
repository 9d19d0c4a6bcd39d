// One frame of the dialer while its dial turns ten degrees a frame, as a pressed finger hole
// turns it, caches warm: at the stage's own size and at 2.25 device pixels a unit (1080 wide).
#include <benchmark/benchmark.h>

#include "bench/Canvas.h"
#include "bench/PhoneAssets.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Stage.h"
#include "engine/render/PictureCache.h"
#include "engine/render/Renderer.h"

namespace {

void runTurningDial(benchmark::State& state, double scale) {
  engine::Engine engine(bench::phoneAssets());
  auto phone = std::dynamic_pointer_cast<engine::MovieClip>(bench::startPhone(engine));
  engine.runFrames(1);
  phone->gotoAndStop("s6");
  engine.runFrames(2);
  auto rotary = std::dynamic_pointer_cast<engine::DisplayObjectContainer>(phone->getChildByName("phone"));
  auto dial = rotary ? rotary->getChildByName("base") : nullptr;
  if (!dial) {
    state.SkipWithError("no dial on the dialer screen");
    return;
  }
  bench::Canvas canvas(int(480 * scale), int(800 * scale));
  engine.pictures().setBaseScale(scale);
  engine::Matrix toDevice = engine::Matrix::scaling(scale, scale);
  engine.renderer().render(engine.stage(), canvas.cr(), toDevice);
  for (auto _ : state) {
    engine.runFrames(1);
    dial->setRotation(dial->rotation() + 10);
    engine.renderer().render(engine.stage(), canvas.cr(), toDevice);
    benchmark::DoNotOptimize(cairo_image_surface_get_data(canvas.surface()));
  }
}

void BM_DialTurning(benchmark::State& state) { runTurningDial(state, 1); }
BENCHMARK(BM_DialTurning)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_DialTurning1080(benchmark::State& state) { runTurningDial(state, 2.25); }
BENCHMARK(BM_DialTurning1080)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
