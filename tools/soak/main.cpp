// toyphone-soak: hours of game time headless, played at random and drawn every frame, with a
// line per game minute of resident memory and frame cost. Both must level off: the run fails
// (status 1) when memory still grows over its last third. See docs/robustness.md.
#include <cairo.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/ClassList.h"
#include "app/Settings.h"
#include "engine/Engine.h"
#include "engine/display/Stage.h"
#include "engine/raster/PictureCache.h"
#include "engine/recording/InputRecorder.h"
#include "engine/render/Renderer.h"
#include "engine/sound/SoundLibrary.h"
#include "shell/ShellClasses.h"
#include "tools/soak/ObjectKinds.h"
#include "tools/soak/RandomPlayer.h"
#include "tools/soak/ResidentMemory.h"

namespace {

struct Options {
  double minutes = 180;
  unsigned seed = 1;
  double allowedGrowthMb = 4;  // over the last third of the run
  bool judge = true;           // fail a run that has not levelled off
  long drawEvery = 1;          // draw one frame in this many, the first among them
  bool objectsByKind = false;  // count the display objects alive by kind, and report the change
  bool keepAtExit = false;     // end without freeing anything, for a heap profiler's "leaked"
  std::string record;
};

int usage(const char* why) {
  std::cerr << "toyphone-soak: " << why << "\n"
            << "usage: toyphone-soak [--minutes N (180)] [--seed N (1)] [--allow-growth MB (4)] [--report-only]\n"
               "                     [--draw-every N (1)] [--objects-by-kind] [--keep-at-exit]\n"
               "                     [--record FILE]\n";
  return 2;
}

bool parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; i++) {
    std::string a = argv[i];
    if (a == "--report-only") {
      o.judge = false;
      continue;
    }
    if (a == "--objects-by-kind") {
      o.objectsByKind = true;
      continue;
    }
    if (a == "--keep-at-exit") {
      o.keepAtExit = true;
      continue;
    }
    if (i + 1 >= argc) return false;
    std::string v = argv[++i];
    char* end = nullptr;
    double n = std::strtod(v.c_str(), &end);
    bool number = end != v.c_str() && *end == '\0' && n >= 0 && n < 1e7;
    if (a == "--minutes" && number && n > 0)
      o.minutes = n;
    else if (a == "--seed" && number)
      o.seed = unsigned(n);
    else if (a == "--allow-growth" && number)
      o.allowedGrowthMb = n;
    else if (a == "--draw-every" && number && n >= 1 && n == double(long(n)))
      o.drawEvery = long(n);
    else if (a == "--record")
      o.record = v;
    else
      return false;
  }
  return true;
}

engine::EngineOptions phoneOptions(unsigned seed) {
  engine::EngineOptions options;
  options.config = app::defaultSettings();
  // The random player meets the adverts as a child in the window does.
  options.config.set("ads.display", "overlay");
  options.artRoot = TOYPHONE_SOURCE_DIR "/art";
  options.soundRoot = TOYPHONE_BUILD_DIR "/sounds";
  // The spoken lines too, built beside the sounds, as the app finds them.
  options.voiceRoot = TOYPHONE_BUILD_DIR "/voices";
  options.seed = seed;
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!parse(argc, argv, o)) return usage("bad arguments");
  if (o.objectsByKind) engine::DisplayObject::trackLiveObjects(true);
  engine::Engine engine(phoneOptions(o.seed));
  app::registerAllClasses(engine.classes());
  auto phone = shell::createPhoneShell(engine.context());
  engine.stage().addChild(phone);
  engine::InputRecorder input(engine);
  if (!o.record.empty()) {
    std::string why;
    if (!input.startRecording({"seed " + std::to_string(o.seed)}, o.record, &why)) return usage(why.c_str());
  }

  // Each frame is drawn as the window would draw it, into a surface of the stage's size.
  const int width = int(engine.stage().stageWidth()), height = int(engine.stage().stageHeight());
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(surface);
  using Clock = std::chrono::steady_clock;
  double minuteCost = 0, minuteWorst = 0;
  long minuteFrames = 0, undrawn = 0;
  auto runFrame = [&] {
    auto start = Clock::now();
    engine.runFrames(1);
    if (undrawn == 0) {
      cairo_set_source_rgb(cr, 1, 1, 1);
      cairo_paint(cr);
      engine.renderer().render(engine.stage(), cr, engine::Matrix{});
      cairo_surface_flush(surface);
    }
    undrawn = (undrawn + 1) % o.drawEvery;
    double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    minuteCost += ms, minuteWorst = std::max(minuteWorst, ms), minuteFrames++;
  };

  soak::RandomPlayer player(engine, input, phone, o.seed);
  const long framesPerMinute = long(engine.frameRate() * 60 + 0.5);
  const long minutes = long(o.minutes + 0.999);
  // The kinds are compared from the end of the first game hour (or of the first third of a
  // shorter run), when the screens first shown have been built.
  const long kindsFrom = std::clamp(minutes / 3, 1L, 60L);
  std::map<std::string, size_t> kindsBefore;
  std::vector<double> memory, frameCost;  // per game minute
  // Reserved at once, so that the soak's own figures do not grow the memory they measure.
  memory.reserve(size_t(minutes) + 1), frameCost.reserve(size_t(minutes) + 1);
  // The phone's screens go by the labels of its timeline: which were reached, and where it is.
  std::set<std::string> screens;
  auto screen = [&] { return phone->currentLabel().value_or("-"); };
  constexpr double MB = 1024.0 * 1024.0;
  std::printf("%6s %7s %8s %8s %8s %8s %8s %9s %7s %10s %8s %8s %6s %7s %7s\n", "minute", "rss_MB", "heap_MB",
              "held_MB", "mmap_MB", "frame_ms", "worst_ms", "svg_files", "rasters", "raster_MB", "sound_MB", "objects",
              "tasks", "screens", "screen");
  auto report = [&](long minute) {
    frameCost.push_back(minuteCost / double(minuteFrames));
    const soak::HeapMegabytes heap = soak::heapMegabytes();
    std::printf("%6ld %7.1f %8.1f %8.1f %8.1f %8.2f %8.2f %9zu %7zu %10.1f %8.1f %8zu %6zu %7zu %7s\n", minute,
                memory.back(), heap.used, heap.held, heap.mapped, minuteCost / double(minuteFrames), minuteWorst,
                engine.pictures().parseCount(), engine.pictures().cachedRasterCount(),
                double(engine.pictures().cachedRasterBytes()) / MB, double(engine.sounds().decodedBytes()) / MB,
                engine::DisplayObject::liveObjects(), engine.pendingTasks(), screens.size(), screen().c_str());
    std::fflush(stdout);
    minuteCost = minuteWorst = 0, minuteFrames = 0;
  };
  // Minute 0: the phone built and its first frame drawn, before any play.
  runFrame();
  screens.insert(screen());
  memory.push_back(soak::residentMegabytes());
  report(0);
  for (long minute = 1; minute <= minutes; minute++) {
    const int64_t end = engine.frameCount() + framesPerMinute;
    while (engine.frameCount() < end) {
      player.act(runFrame);
      screens.insert(screen());
    }
    memory.push_back(soak::residentMegabytes());
    report(minute);
    if (o.objectsByKind && minute == kindsFrom) kindsBefore = engine::DisplayObject::liveObjectsByKind();
  }
  input.finish();
  cairo_destroy(cr);
  cairo_surface_destroy(surface);

  // Levelled off: memory grows by no more than allowedGrowthMb over the last third, and frames
  // cost on average no more than twice (plus half a millisecond) what they did in the first.
  const size_t n = memory.size(), third = n / 3;
  const double growth = memory.back() - memory[n - 1 - third];
  auto meanCost = [&](size_t from, size_t to) {
    double sum = 0;
    for (size_t i = from; i < to; i++) sum += frameCost[i];
    return to > from ? sum / double(to - from) : 0.0;
  };
  const double firstCost = meanCost(1, std::max<size_t>(2, third + 1)), lastCost = meanCost(n - third, n);
  std::printf("presses on controls %ld, blind %ld, numbers dialled %ld\n", player.presses(), player.blindPresses(),
              player.numbersDialled());
  std::printf("resident memory %.1f MB at the start, %.1f MB at the end, %+.1f MB over the last third\n",
              memory.front(), memory.back(), growth);
  std::printf("frame cost %.2f ms over the first third, %.2f ms over the last\n", firstCost, lastCost);
  // The first game hour fills the caches; the slope after it is what a day of play adds.
  if (n > 62) {
    double count = 0, sumX = 0, sumY = 0, sumXX = 0, sumXY = 0;
    for (size_t m = 60; m < n; m++) {
      const double x = double(m), y = memory[m];
      count++, sumX += x, sumY += y, sumXX += x * x, sumXY += x * y;
    }
    const double perMinute = (count * sumXY - sumX * sumY) / (count * sumXX - sumX * sumX);
    std::printf("resident memory after the first game hour: %+.3f MB per game day\n", perMinute * 24 * 60);
  }
  if (o.objectsByKind)
    soak::printKindChanges(kindsBefore, engine::DisplayObject::liveObjectsByKind(), kindsFrom, minutes);
  std::printf("screens reached:");
  for (const std::string& name : screens) std::printf(" %s", name.c_str());
  std::printf("\n");
  int status = 0;
  if (o.judge && third > 0 && growth > o.allowedGrowthMb) {
    std::printf("memory still grows over the last third (more than %.1f MB): it has not levelled off\n",
                o.allowedGrowthMb);
    status = 1;
  }
  if (o.judge && third > 0 && lastCost > 2 * firstCost + 0.5) {
    std::printf("frames cost more than twice what they did: frame cost has not levelled off\n");
    status = 1;
  }
  // Everything still alive is then what heaptrack reports as leaked: two runs of different
  // lengths, compared with heaptrack_print --diff, show what grew between them.
  if (o.keepAtExit) {
    std::fflush(stdout);
    std::_Exit(status);
  }
  return status;
}
