// One frame of the phone's home screen as the window draws it, caches warm: at the stage's own
// size and at a phone's 1080 x 1920.
#include <benchmark/benchmark.h>

#include "bench/Canvas.h"
#include "bench/PhoneAssets.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Stage.h"
#include "engine/render/PictureCache.h"
#include "engine/render/Renderer.h"

namespace {

void runHomeFrames(benchmark::State& state, double scale) {
  engine::Engine engine(bench::phoneAssets());
  auto phone = std::dynamic_pointer_cast<engine::MovieClip>(bench::startPhone(engine));
  engine.runFrames(1);
  phone->gotoAndStop("s1");
  bench::Canvas canvas(int(480 * scale), int(800 * scale));
  engine.pictures().setBaseScale(scale);
  engine::Matrix toDevice = engine::Matrix::scaling(scale, scale);
  engine.renderer().render(engine.stage(), canvas.cr(), toDevice);
  for (auto _ : state) {
    engine.runFrames(1);  // the screen's own animations move on
    engine.renderer().render(engine.stage(), canvas.cr(), toDevice);
    benchmark::DoNotOptimize(cairo_image_surface_get_data(canvas.surface()));
  }
}

void BM_PhoneHomeFrame(benchmark::State& state) { runHomeFrames(state, 1); }
BENCHMARK(BM_PhoneHomeFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_PhoneHomeFramePhone(benchmark::State& state) { runHomeFrames(state, 2.25); }
BENCHMARK(BM_PhoneHomeFramePhone)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
