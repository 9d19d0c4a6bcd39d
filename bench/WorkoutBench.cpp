// One display frame of the workout game's busiest screen, hosted in the phone's turned
// container at 480 x 800 as the window draws it: location 1's squats with the heroine cycling,
// the indicator's bar moving and the keys taking a combo every ten frames.
#include <benchmark/benchmark.h>

#include <sstream>

#include "bench/Canvas.h"
#include "bench/PhoneAssets.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Stage.h"
#include "engine/driver/ScriptDriver.h"
#include "engine/render/PictureCache.h"
#include "engine/render/Renderer.h"
#include "workout/Application3.h"

namespace {

std::shared_ptr<workout::Application3> findGame(const engine::DisplayObjectContainer& c) {
  for (const auto& child : c.children()) {
    if (auto game = std::dynamic_pointer_cast<workout::Application3>(child)) return game;
    if (auto inner = std::dynamic_pointer_cast<engine::DisplayObjectContainer>(child))
      if (auto game = findGame(*inner)) return game;
  }
  return nullptr;
}

void BM_WorkoutLocationFrame(benchmark::State& state) {
  engine::Engine engine(bench::phoneAssets());
  auto phone = std::dynamic_pointer_cast<engine::MovieClip>(bench::startPhone(engine));
  engine.runFrames(1);
  phone->gotoAndStop("s32");
  engine.runFrames(3);
  auto game = findGame(*phone);
  if (!game) {
    state.SkipWithError("the phone made no workout game");
    return;
  }
  // The squats go on for as long as the benchmark runs.
  game->_information.locations["location_1"].actions["action_3"].combos = 1 << 30;
  engine::ScriptDriver driver(engine, phone);
  std::istringstream road(
      "wait 3100\nclick **.play_btn\nwait 3200\nclick **.gotoGym_btn\nwait 2100\n"
      "click **.object_1\nwait 2100\nclick **.object_2\nwait 2100\n");
  std::ostringstream out, err;
  if (driver.run(road, out, err) != 0 || game->currentScreen()->currentFrame() != 3) {
    state.SkipWithError(("the road to the squats failed: " + err.str()).c_str());
    return;
  }
  bench::Canvas canvas(480, 800);
  engine.pictures().setBaseScale(1);
  engine::Matrix toDevice = engine::Matrix::scaling(1, 1);
  engine.renderer().render(engine.stage(), canvas.cr(), toDevice);
  int frame = 0;
  for (auto _ : state) {
    if (frame++ % 10 == 0) {
      engine.stage().keyDown(38);
      engine.stage().keyDown(40);
    }
    engine.runFrames(1);
    engine.renderer().render(engine.stage(), canvas.cr(), toDevice);
    benchmark::DoNotOptimize(cairo_image_surface_get_data(canvas.surface()));
  }
}
BENCHMARK(BM_WorkoutLocationFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
