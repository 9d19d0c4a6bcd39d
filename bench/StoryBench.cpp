// One display frame of the story's busiest scenes, hosted in the phone's turned container on
// the story's screen at 480 x 800, caches warm, beside the phone's home screen frame: the
// procession of scene 1 (the palanquin, the bearers' walk, the herald and the crowd) and the
// steam of scene 3 (a garden-wide soft bitmap over the background, the cup and its smoke).
#include <benchmark/benchmark.h>

#include "bench/Canvas.h"
#include "bench/PhoneAssets.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Stage.h"
#include "engine/render/Renderer.h"
#include "story/Game.h"
#include "story/Level.h"

namespace {

// The phone on the story's screen, Play pressed, the story at scene n.
std::shared_ptr<engine::MovieClip> storyAt(engine::Engine& engine, int scene) {
  auto phone = std::dynamic_pointer_cast<engine::MovieClip>(bench::startPhone(engine));
  engine.runFrames(1);
  phone->gotoAndStop("s28");
  engine.runFrames(2);
  auto menu = std::dynamic_pointer_cast<engine::DisplayObjectContainer>(story::Game::menu.lock());
  engine::Point play = menu->getChildByName("play_btn")->localToGlobal({0, 0});
  engine.stage().pointerDown(play.x, play.y);
  engine.stage().pointerUp(play.x, play.y);
  engine.stage().pointerMove(240, 400);
  if (scene > 1) {
    story::Game::levelId = scene - 1;
    story::Level::levelStart_fnc(engine.context());
  }
  engine.runFrames(2);
  return phone;
}

void runStoryFrames(benchmark::State& state, int scene) {
  engine::Engine engine(bench::phoneAssets());
  auto phone = storyAt(engine, scene);
  bench::Canvas canvas(480, 800);
  engine::Matrix toDevice;
  engine.renderer().render(engine.stage(), canvas.cr(), toDevice);
  for (auto _ : state) {
    // Keep the procession on the move: back to the road's start before it comes to rest.
    if (auto back = story::Level::back.lock(); scene == 1 && back->currentFrame() >= 118) back->gotoAndPlay(20);
    engine.runFrames(1);
    engine.renderer().render(engine.stage(), canvas.cr(), toDevice);
    benchmark::DoNotOptimize(cairo_image_surface_get_data(canvas.surface()));
  }
}

void BM_StoryProcessionFrame(benchmark::State& state) { runStoryFrames(state, 1); }
BENCHMARK(BM_StoryProcessionFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_StorySteamFrame(benchmark::State& state) { runStoryFrames(state, 3); }
BENCHMARK(BM_StorySteamFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
