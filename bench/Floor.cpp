/*
 * Measures the cheapest whole-surface fill and remembers the answer for each size, so that later
 * calls with the same size return at once.
 */
#include "bench/Floor.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <utility>
#include <vector>

namespace bench {

void fillWhole(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_rgb(cr, 0.17, 0.13, 0.21);
  cairo_paint(cr);
  // Finishes any pending drawing before the pixels are reached directly.
  cairo_surface_flush(canvas.surface());
  benchmark::DoNotOptimize(cairo_image_surface_get_data(canvas.surface()));
}

double floorMillis(int width, int height) {
  static std::map<std::pair<int, int>, double> measured;
  auto known = measured.find({width, height});
  if (known != measured.end()) return known->second;
  Canvas canvas(width, height);
  // Twenty untimed fills first, so that first-touch costs of the new surface stay out of the
  // batches.
  for (int i = 0; i < 20; ++i) fillWhole(canvas);
  std::vector<double> batches;
  const int fills = 200;
  for (int b = 0; b < 9; ++b) {
    auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < fills; ++i) fillWhole(canvas);
    batches.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count() / fills);
  }
  // Only the middle element has to be in its sorted place: index 4 of nine is the median.
  std::nth_element(batches.begin(), batches.begin() + 4, batches.end());
  return measured[{width, height}] = batches[4];
}

}  // namespace bench
