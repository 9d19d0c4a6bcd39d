// From nothing to the first frame on screen: constructing the engine on the real art folder
// and the built sounds (reading and checking the manifest, registering the symbols and
// sounds), putting the art's first screen on the stage and drawing the first frame.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include "bench/Canvas.h"
#include "bench/ResidentMemory.h"
#include "engine/Engine.h"
#include "engine/device/ClassRegistry.h"
#include "engine/display/Stage.h"
#include "engine/render/Renderer.h"

namespace {

// The art's screen the app shows first, while the phone's own screens are not in place.
constexpr const char* kFirstScreen = "DemoScreen";

// The real art folder. Until its manifest exists the engine cannot load it, so the start is
// measured on a copy with an empty manifest (and the benchmark's label says so).
class StartArt {
 public:
  StartArt() : root_(TOYPHONE_SOURCE_DIR "/art") {
    if (std::filesystem::exists(root_ / "symbols.json")) return;
    std::string pattern = (std::filesystem::temp_directory_path() / "toyphone-start-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder from " + pattern);
    copy_ = pattern;
    std::filesystem::copy(root_, copy_, std::filesystem::copy_options::recursive);
    std::ofstream(copy_ / "symbols.json") << R"({"symbols": {}})";
  }
  ~StartArt() {
    std::error_code ec;
    if (!copy_.empty()) std::filesystem::remove_all(copy_, ec);
  }
  const std::filesystem::path& root() const { return copy_.empty() ? root_ : copy_; }
  bool hasManifest() const { return copy_.empty(); }

 private:
  std::filesystem::path root_, copy_;
};

const StartArt& startArt() {
  static const StartArt art;
  return art;
}

// The built sounds sit in the build tree beside bench/, as the app finds them.
std::filesystem::path builtSounds() {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  std::filesystem::path sounds = exe.parent_path().parent_path() / "sounds";
  return !ec && std::filesystem::is_directory(sounds, ec) ? sounds : std::filesystem::path();
}

engine::EngineOptions realAssets() {
  engine::EngineOptions options;
  options.artRoot = startArt().root();
  options.soundRoot = builtSounds();
  return options;
}

// Makes the engine and draws its first frame; the engine is handed back so that tearing it
// down is not part of the start.
std::unique_ptr<engine::Engine> startToFirstFrame() {
  auto engine = std::make_unique<engine::Engine>(realAssets());
  if (auto screen = engine->classes().create<engine::DisplayObject>(kFirstScreen)) engine->stage().addChild(screen);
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

bool firstScreenExists() {
  engine::Engine engine(realAssets());
  return engine.classes().has(kFirstScreen);
}

void BM_StartToFirstFrame(benchmark::State& state) {
  double cold = 0;
  try {
    cold = coldStartMs();
    std::string label = builtSounds().empty() ? "no built sounds" : "with built sounds";
    if (!firstScreenExists()) label += std::string("; no ") + kFirstScreen + ": empty stage";
    if (!startArt().hasManifest()) label += "; art/symbols.json missing: empty manifest";
    state.SetLabel(label);
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
    return;
  }
  std::unique_ptr<engine::Engine> engine;
  for (auto _ : state) {
    engine = startToFirstFrame();
    // Only one engine is current at a time: the old one goes before the next is made, untimed.
    state.PauseTiming();
    engine.reset();
    state.ResumeTiming();
  }
  state.counters["cold_ms"] = cold;
  state.counters["rss_mb"] = bench::residentMegabytes();
}
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
