#include "bench/ScreenBench.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <vector>

#include "bench/Floor.h"
#include "bench/ResidentMemory.h"
#include "bench/WindowFrame.h"

namespace bench {

namespace {

using Clock = std::chrono::steady_clock;

struct Size {
  int width, height;
};

std::string sizeName(Size s) { return std::to_string(s.width) + "x" + std::to_string(s.height); }

// Runs frames until one shows what the screen is for; returns the milliseconds of that one.
double countedFrame(Screen& screen, WindowFrame& frame, double* redrawn = nullptr) {
  for (int uncounted = 0;; ++uncounted) {
    if (uncounted == 3000) throw std::runtime_error("100 seconds went by without a frame to count");
    auto t0 = Clock::now();
    screen.beforeFrame();
    frame.frame();
    auto t1 = Clock::now();
    if (screen.showedIt()) {
      if (redrawn) *redrawn += frame.redrawnShare();
      return std::chrono::duration<double, std::milli>(t1 - t0).count();
    }
  }
}

// Caches warm, fonts loaded, the first pictures rasterized: frames a window drew long ago. Ten,
// or TOYPHONE_BENCH_WARMUP (under callgrind, where a case runs only a few frames).
void warmUp(Screen& screen, WindowFrame& frame) {
  const char* given = std::getenv("TOYPHONE_BENCH_WARMUP");
  const int frames = given ? std::max(0, std::atoi(given)) : 10;
  for (int i = 0; i < frames; ++i) countedFrame(screen, frame);
}

// A frame of the case itself, not of its warm-up or of the home frame beside it: one function,
// so that a profiler can count just these (callgrind --toggle-collect='*timedFrame*').
[[gnu::noinline]] double timedFrame(Screen& screen, WindowFrame& frame, double* redrawn) {
  return countedFrame(screen, frame, redrawn);
}

// The home frame at a window size, drawn whole, measured just before the case it is set beside:
// the median of five batches of 60 frames after the warm-up. Drawn as the window draws it the
// home frame changes nothing and costs next to nothing, so the ratio is only reported for
// cases drawn whole too (TOYPHONE_BENCH_WHOLE=1): like with like.
double homeMillis(Size window) {
  auto home = makeHomeScreen();
  WindowFrame frame(home->engine(), window.width, window.height, true);
  warmUp(*home, frame);
  std::vector<double> batches;
  for (int b = 0; b < 5; ++b) {
    double sum = 0;
    for (int i = 0; i < 60; ++i) sum += countedFrame(*home, frame);
    batches.push_back(sum / 60);
  }
  std::nth_element(batches.begin(), batches.begin() + 2, batches.end());
  return batches[2];
}

bool alone() { return std::getenv("TOYPHONE_BENCH_ALONE") != nullptr; }

void writeShotOnce(const WindowFrame& frame, const std::string& name) {
  const char* dir = std::getenv("TOYPHONE_BENCH_SHOTS");
  static std::set<std::string> written;
  if (!dir || !written.insert(name).second) return;
  std::string file = name;
  std::replace(file.begin(), file.end(), '/', '-');
  std::filesystem::create_directories(dir);
  frame.writePng((std::filesystem::path(dir) / (file + ".png")).string());
}

void runScreen(benchmark::State& state, const ScreenCase& c, Size window, const std::string& name) {
  // The references come first: one engine lives at a time.
  double floor = 0, home = 0;
  if (!alone()) {
    floor = floorMillis(window.width, window.height);
    if (c.besideHome && WindowFrame::wholeAsked())
      home = homeMillis(c.turned ? Size{window.height, window.width} : window);
  }
  std::unique_ptr<Screen> screen;
  try {
    screen = c.make();
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
    return;
  }
  WindowFrame frame(screen->engine(), window.width, window.height);
  double total = 0, redrawn = 0;
  try {
    warmUp(*screen, frame);
    for (auto _ : state) {
      double ms = timedFrame(*screen, frame, &redrawn);
      total += ms;
      state.SetIterationTime(ms / 1000);
    }
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
    return;
  }
  writeShotOnce(frame, name);
  if (state.iterations() == 0) return;
  double mean = total / double(state.iterations());
  if (floor > 0) state.counters["x_floor"] = mean / floor;
  if (home > 0) state.counters["x_home"] = mean / home;
  state.counters["redrawn"] = redrawn / double(state.iterations());
  if (alone()) {
    state.counters["rss_mb"] = residentMegabytes();
    state.counters["hwm_mb"] = peakResidentMegabytes();
  }
}

}  // namespace

void registerScreen(const ScreenCase& c) {
  std::vector<Size> sizes =
      c.turned ? std::vector<Size>{{800, 480}, {1920, 1080}} : std::vector<Size>{{480, 800}, {1080, 1920}};
  for (Size window : sizes) {
    std::string name = c.name + "/" + sizeName(window);
    auto* b = benchmark::RegisterBenchmark(
        name.c_str(), [c, window, name](benchmark::State& state) { runScreen(state, c, window, name); });
    b->UseManualTime()->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
    if (c.iterations > 0) b->Iterations(c.iterations);
  }
}

}  // namespace bench
