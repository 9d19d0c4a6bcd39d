// The floor every frame benchmark is set beside: one solid fill of a window-size surface.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/Floor.h"

namespace {

void floorFill(benchmark::State& state, int width, int height) {
  bench::Canvas canvas(width, height);
  for (auto _ : state) bench::fillWhole(canvas);
}

const bool registered = [] {
  for (auto [w, h] : {std::pair{480, 800}, {800, 480}, {1080, 1920}, {1920, 1080}})
    benchmark::RegisterBenchmark(("BM_Floor/" + std::to_string(w) + "x" + std::to_string(h)).c_str(), floorFill, w, h)
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
  return true;
}();

}  // namespace
