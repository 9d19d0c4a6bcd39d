// One frame of a busy game screen, drawn the way the window draws it: with the picture and
// filter caches warm, at the phone's resolution, and with every cache emptied first (what a
// frame would cost without them; the ratio to the cached frame is the caches' gain).
#include <benchmark/benchmark.h>

#include "bench/BenchArt.h"
#include "bench/BusyScene.h"
#include "bench/Canvas.h"
#include "bench/ResidentMemory.h"
#include "engine/Engine.h"
#include "engine/render/PictureCache.h"
#include "engine/render/Renderer.h"

namespace {

void runBusyFrames(benchmark::State& state, double scale, bool cached) {
  bench::BenchArt art;
  engine::EngineOptions options;
  options.artRoot = art.root();
  engine::Engine engine(options);
  bench::BusyScene scene(engine, art);
  bench::Canvas canvas(int(480 * scale), int(800 * scale));
  engine::Matrix toDevice = engine::Matrix::scaling(scale, scale);
  engine.pictures().setBaseScale(scale);  // as the window does for its own size

  // The first frame fills the caches (or, uncached, loads the fonts and the SVG library).
  int frame = 0;
  scene.moveTo(frame);
  scene.drawFrame(canvas.cr(), toDevice);
  state.counters["rss_mb"] = bench::residentMegabytes();
  state.counters["pictures"] = scene.pictureCount();
  state.counters["text_fields"] = scene.textFieldCount();
  state.counters["rasters"] = double(engine.pictures().cachedRasterCount());
  state.counters["layers"] = double(engine.renderer().cachedLayerCount());

  for (auto _ : state) {
    scene.moveTo(++frame);
    if (!cached) {
      engine.pictures().clear();
      engine.renderer().clearCache();
    }
    scene.drawFrame(canvas.cr(), toDevice);
    benchmark::DoNotOptimize(cairo_image_surface_get_data(canvas.surface()));
    benchmark::ClobberMemory();
  }
}

void BM_FrameCached(benchmark::State& state) { runBusyFrames(state, 1, true); }
BENCHMARK(BM_FrameCached)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_FrameCachedPhone(benchmark::State& state) { runBusyFrames(state, 2.25, true); }
BENCHMARK(BM_FrameCachedPhone)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_FrameUncached(benchmark::State& state) { runBusyFrames(state, 1, false); }
BENCHMARK(BM_FrameUncached)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
