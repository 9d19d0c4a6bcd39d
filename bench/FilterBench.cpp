/*
 * Times the engine's glow and blur filters on one drawn disc, each benchmark filtering the same
 * source again in every iteration.
 */
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/raster/Filters.h"

namespace {

// A 300 x 300 surface holding a soft-edged disc, like a character's head.
engine::SurfacePtr discSurface() {
  engine::SurfacePtr s = engine::makeSurface(300, 300);
  cairo_t* cr = cairo_create(s.get());
  // Radius 120 around the centre of a 300 pixel square leaves 30 pixels between the disc and each
  // edge.
  cairo_arc(cr, 150, 150, 120, 0, 2 * M_PI);
  cairo_set_source_rgb(cr, 0.91, 0.29, 0.37);
  cairo_fill(cr);
  cairo_destroy(cr);
  return s;
}

void BM_GlowFilter300(benchmark::State& state) {
  // Drawn before the loop, so that only the filtering, with the making and release of its result,
  // is timed.
  engine::SurfacePtr source = discSurface();
  std::vector<engine::Filter> filters = {engine::GlowFilter{}};
  for (auto _ : state) {
    engine::SurfacePtr out = engine::applyFilters(filters, source.get(), 1);
    benchmark::DoNotOptimize(out.get());
  }
}
BENCHMARK(BM_GlowFilter300)->Unit(benchmark::kMillisecond);

void BM_BlurFilter300Quality3(benchmark::State& state) {
  engine::SurfacePtr source = discSurface();
  std::vector<engine::Filter> filters = {engine::BlurFilter{8, 8, 3}};
  for (auto _ : state) {
    engine::SurfacePtr out = engine::applyFilters(filters, source.get(), 1);
    benchmark::DoNotOptimize(out.get());
  }
}
BENCHMARK(BM_BlurFilter300Quality3)->Unit(benchmark::kMillisecond);

}  // namespace
