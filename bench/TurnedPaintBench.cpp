// The turned paint alone: a dial-sized layer painted turned into a frame buffer, through one
// clip or tile by tile as the window draws damage.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <cmath>
#include <string>
#include <utility>

#include "engine/raster/InkHull.h"
#include "engine/raster/PixelOps.h"
#include "engine/raster/TurnedPaint.h"

namespace {

constexpr int kSide = 855, kTargetWidth = 1080, kTargetHeight = 1100, kTile = 192;

// A plate like the dial's: an opaque disc with a soft rim, ten see-through finger holes and a
// label, transparent outside the disc.
engine::SurfacePtr plate() {
  engine::SurfacePtr s = engine::makeSurface(kSide, kSide);
  cairo_t* cr = cairo_create(s.get());
  const double c = kSide / 2.0;
  cairo_pattern_t* shade = cairo_pattern_create_radial(c, c, 0, c, c, c);
  cairo_pattern_add_color_stop_rgb(shade, 0, 0.95, 0.55, 0.25);
  cairo_pattern_add_color_stop_rgb(shade, 1, 0.75, 0.3, 0.15);
  cairo_set_source(cr, shade);
  cairo_arc(cr, c, c, c - 2, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(shade);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  for (int i = 0; i < 10; ++i) {
    const double a = (0.6 + i * 0.14) * M_PI;
    cairo_arc(cr, c + 0.72 * c * std::cos(a), c + 0.72 * c * std::sin(a), 0.13 * c, 0, 2 * M_PI);
    cairo_fill(cr);
  }
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  cairo_set_source_rgba(cr, 1, 1, 0.9, 0.7);
  cairo_arc(cr, c, c, 0.3 * c, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_destroy(cr);
  cairo_surface_flush(s.get());
  return s;
}

void paintTurnedLayer(benchmark::State& state, double degrees, double alpha, bool tiled, engine::TurnedRows rows,
                      bool withHull) {
  const engine::SurfacePtr layer = plate();
  const engine::InkHull hull = engine::InkHull::ofRaster(layer.get(), {0, 0}, 1);
  const engine::InkHull* ink = withHull ? &hull : nullptr;
  const engine::SurfacePtr target = engine::makeSurface(kTargetWidth, kTargetHeight);
  cairo_t* cr = cairo_create(target.get());
  cairo_set_source_rgb(cr, 0.3, 0.6, 0.8);
  cairo_paint(cr);
  const double r = degrees * M_PI / 180;
  const engine::Matrix turn = engine::Matrix::translation(-kSide / 2.0, -kSide / 2.0)
                                  .concat({std::cos(r), std::sin(r), -std::sin(r), std::cos(r), 540.2, 550.7});
  for (auto _ : state) {
    if (!tiled) {
      benchmark::DoNotOptimize(engine::paintTurned(cr, layer.get(), turn, alpha, rows, ink));
      continue;
    }
    for (int y = 0; y < kTargetHeight; y += kTile) {
      for (int x = 0; x < kTargetWidth; x += kTile) {
        cairo_save(cr);
        cairo_rectangle(cr, x, y, kTile, kTile);
        cairo_clip(cr);
        benchmark::DoNotOptimize(engine::paintTurned(cr, layer.get(), turn, alpha, rows, ink));
        cairo_restore(cr);
      }
    }
  }
  cairo_destroy(cr);
  // The time for each pixel of the layer's own area, which the turned layer covers.
  state.counters["s_per_px"] = benchmark::Counter(
      double(kSide) * kSide, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

const bool registered = [] {
  // Every case with the fastest rows; at 30 degrees the SSE2 and the portable rows beside them,
  // and the fastest rows kept to the plate's ink as the dial's layer is.
  struct Kind {
    engine::TurnedRows rows;
    bool withHull;
    const char* name;
  };
  const Kind kinds[] = {{engine::TurnedRows::Fastest, false, ""},
                        {engine::TurnedRows::Sse2, false, "/sse2"},
                        {engine::TurnedRows::Portable, false, "/portable"},
                        {engine::TurnedRows::Fastest, true, "/hull"}};
  for (const Kind& kind : kinds)
    for (bool tiled : {false, true})
      for (double alpha : {1.0, 0.5})
        for (double degrees : {3.0, 30.0, 45.0, 160.0}) {
          if (kind.name[0] && degrees != 30) continue;
          const std::string name = std::string("BM_TurnedPaint/") + (tiled ? "tiles" : "clip") + "/alpha" +
                                   (alpha == 1 ? "1" : "0.5") + "/" + std::to_string(int(degrees)) + "deg" + kind.name;
          benchmark::RegisterBenchmark(name.c_str(), paintTurnedLayer, degrees, alpha, tiled, kind.rows, kind.withHull)
              ->Unit(benchmark::kMicrosecond)
              ->Repetitions(5)
              ->ReportAggregatesOnly(true);
        }
  return true;
}();

}  // namespace
