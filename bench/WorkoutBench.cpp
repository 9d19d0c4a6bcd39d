// One display frame of the workout game's busiest screens, hosted in the phone's turned
// container at 480 x 800 as the window draws it: location 1's squats with the heroine cycling,
// the indicator's bar moving and the keys taking a combo every ten frames; and the wardrobe with
// a dress chosen every half second, its sparkles at their full budget and the glows fading.
#include <benchmark/benchmark.h>

#include <fstream>
#include <functional>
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

// The phone on the workout game's screen, the game made.
struct HostedGame {
  engine::Engine engine{bench::phoneAssets()};
  std::shared_ptr<engine::MovieClip> phone;
  std::shared_ptr<workout::Application3> game;

  HostedGame() {
    phone = std::dynamic_pointer_cast<engine::MovieClip>(bench::startPhone(engine));
    engine.runFrames(1);
    phone->gotoAndStop("s32");
    engine.runFrames(3);
    game = findGame(*phone);
  }
  bool play(const std::string& script) {
    engine::ScriptDriver driver(engine, phone);
    std::istringstream in(script);
    std::ostringstream out, err;
    return driver.run(in, out, err) == 0;
  }
};

// The whole-game script's road from the game's start to the wardrobe.
std::string roadToWardrobe() {
  std::ifstream in(TOYPHONE_SOURCE_DIR "/tests/data/scripts/games/workout-phone.script");
  std::string line, road;
  bool inGame = false;
  while (std::getline(in, line)) {
    if (line == "# the wardrobe") break;
    if (inGame) road += line + "\n";
    if (line == "click ma.a2") inGame = true;
  }
  return road;
}

void measureFrames(benchmark::State& state, HostedGame& hosted, const std::function<void(int)>& beforeFrame) {
  bench::Canvas canvas(480, 800);
  engine::Engine& engine = hosted.engine;
  engine.pictures().setBaseScale(1);
  engine::Matrix toDevice = engine::Matrix::scaling(1, 1);
  engine.renderer().render(engine.stage(), canvas.cr(), toDevice);
  int frame = 0;
  for (auto _ : state) {
    beforeFrame(frame++);
    engine.runFrames(1);
    engine.renderer().render(engine.stage(), canvas.cr(), toDevice);
    benchmark::DoNotOptimize(cairo_image_surface_get_data(canvas.surface()));
  }
  if (cairo_status(canvas.cr()) != CAIRO_STATUS_SUCCESS) state.SkipWithError("the frame failed to draw");
}

void BM_WorkoutWardrobeFrame(benchmark::State& state) {
  HostedGame hosted;
  if (!hosted.game || !hosted.play(roadToWardrobe()) || hosted.game->screenName() != "DressupScreen3") {
    state.SkipWithError("the road to the wardrobe failed");
    return;
  }
  auto panel = hosted.game->currentScreen()->getChild<engine::DisplayObjectContainer>("dress");
  auto press = [&](const char* name) {
    auto thumb = panel->getChildByName(name);
    auto b = thumb->getBounds(&hosted.engine.stage());
    hosted.engine.stage().pointerMove(b.x + b.width / 2, b.y + b.height / 2);
    hosted.engine.stage().pointerDown(b.x + b.width / 2, b.y + b.height / 2);
    hosted.engine.stage().pointerUp(b.x + b.width / 2, b.y + b.height / 2);
  };
  // A new dress every half second: its sparkles run at their full budget and the glows fade.
  measureFrames(state, hosted, [&](int frame) {
    if (frame % 15 == 0) press(frame % 30 == 0 ? "dress_2" : "dress_7");
  });
  const int chosen = hosted.game->_information.dress["dress"].currentDress;
  if (chosen != 2 && chosen != 7) state.SkipWithError("the thumbnails took no clicks");
}
BENCHMARK(BM_WorkoutWardrobeFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_WorkoutLocationFrame(benchmark::State& state) {
  HostedGame hosted;
  auto& game = hosted.game;
  auto& engine = hosted.engine;
  if (!game) {
    state.SkipWithError("the phone made no workout game");
    return;
  }
  // The squats go on for as long as the benchmark runs (a combo every ten frames); the bar
  // still grows by a visible step each time.
  game->_information.locations["location_1"].actions["action_3"].combos = 5000;
  if (!hosted.play("wait 3100\nclick **.play_btn\nwait 3200\nclick **.gotoGym_btn\nwait 2100\n"
                   "click **.object_1\nwait 2100\nclick **.object_2\nwait 2100\n") ||
      game->currentScreen()->currentFrame() != 3) {
    state.SkipWithError("the road to the squats failed");
    return;
  }
  measureFrames(state, hosted, [&](int frame) {
    if (frame % 10 == 0) {
      engine.stage().keyDown(38);
      engine.stage().keyDown(40);
    }
  });
}
BENCHMARK(BM_WorkoutLocationFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
