// From nothing to the first frame on screen: constructing the engine on the real art folder
// and the built sounds (reading and checking the manifest, registering the symbols, sounds and
// code classes), putting the phone on the stage, running its start-up and drawing the frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <exception>
#include <memory>
#include <string>

#include "bench/Canvas.h"
#include "bench/PhoneAssets.h"
#include "bench/ResidentMemory.h"
#include "engine/Engine.h"
#include "engine/display/Stage.h"
#include "engine/render/PictureCache.h"
#include "engine/render/Renderer.h"
#include "engine/sound/SoundLibrary.h"

namespace {

// Makes the engine and draws its first frame; the engine is handed back so that tearing it
// down is not part of the start.
std::unique_ptr<engine::Engine> startToFirstFrame() {
  auto engine = std::make_unique<engine::Engine>(bench::phoneAssets());
  bench::startPhone(*engine);
  engine->runFrames(1);
  bench::Canvas canvas(int(engine->stage().stageWidth()), int(engine->stage().stageHeight()));
  engine->renderer().render(engine->stage(), canvas.cr(), engine::Matrix{});
  benchmark::DoNotOptimize(cairo_image_surface_get_data(canvas.surface()));
  return engine;
}

// The process's very first start, with fontconfig, librsvg and the allocator still cold; it
// is only cold when this benchmark runs alone (--benchmark_filter=BM_StartToFirstFrame).
double coldStartMs() {
  static const double ms = [] {
    auto t0 = std::chrono::steady_clock::now();
    auto engine = startToFirstFrame();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  }();
  return ms;
}

void BM_StartToFirstFrame(benchmark::State& state) {
  double cold = 0;
  try {
    cold = coldStartMs();
    state.SetLabel(bench::phoneAssets().soundRoot.empty() ? "no built sounds" : "with built sounds");
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
    return;
  }
  std::unique_ptr<engine::Engine> engine;
  double svgParsed = 0, soundMb = 0;
  for (auto _ : state) {
    engine = startToFirstFrame();
    // Only one engine is current at a time: the old one goes before the next is made, untimed.
    state.PauseTiming();
    // What the start read: SVG files parsed and sound decoded before the first frame showed.
    svgParsed = double(engine->pictures().parseCount());
    soundMb = double(engine->sounds().decodedBytes()) / (1024 * 1024);
    engine.reset();
    state.ResumeTiming();
  }
  state.counters["cold_ms"] = cold;
  state.counters["rss_mb"] = bench::residentMegabytes();
  state.counters["svg_parsed"] = svgParsed;
  state.counters["sound_mb"] = soundMb;
}
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
