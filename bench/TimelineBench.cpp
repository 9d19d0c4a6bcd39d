// The frame loop with many playing clips: every frame each clip moves its playhead, tweens
// its children between keyframes, and creates and removes the child whose range it leaves.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/device/ClassRegistry.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Shape.h"
#include "engine/display/Stage.h"

namespace {

constexpr int kClips = 50;
constexpr int kFramesPerRun = 100;

engine::Keyframe key(int frame, double x, double y, double rotation, double scale, double alpha, bool tween) {
  engine::Keyframe k;
  k.frame = frame;
  k.x = x, k.y = y, k.rotation = rotation;
  k.scaleX = k.scaleY = scale;
  k.alpha = alpha;
  k.tween = tween;
  return k;
}

// A 24-frame loop: a dot tweened out and back, a still dot, and a spark that exists only
// for frames 6 to 18, so each loop creates and removes one instance.
std::shared_ptr<const engine::Timeline> bouncingTimeline() {
  auto t = std::make_shared<engine::Timeline>();
  t->totalFrames = 24;
  t->labels = {{"start", 1}, {"back", 12}};
  engine::Placement moving{
      "dot", "BenchDot",
      1,     1,
      24,    {key(1, 0, 0, 0, 1, 1, true), key(12, 80, 20, 90, 1.5, 1, true), key(24, 0, 0, 0, 1, 1, false)}};
  engine::Placement still{"base", "BenchDot", 0, 1, 24, {key(1, 40, 40, 0, 1, 1, false)}};
  engine::Placement spark{"spark", "BenchDot", 2, 6, 18, {key(6, 20, 0, 0, 0.5, 0.5, false)}};
  t->placements = {moving, still, spark};
  return t;
}

void BM_TimelineAdvance(benchmark::State& state) {
  engine::Engine engine;
  engine.classes().registerClass("BenchDot", [](engine::Context&) {
    auto s = std::make_shared<engine::Shape>();
    s->graphics().beginFill(0xFF8800);
    s->graphics().drawCircle(0, 0, 10);
    s->graphics().endFill();
    return s;
  });
  auto timeline = bouncingTimeline();
  for (int i = 0; i < kClips; ++i) {
    auto clip = std::make_shared<engine::MovieClip>(timeline);
    clip->setX(20 + (i % 5) * 90);
    clip->setY(20 + (i / 5) * 75);
    engine.stage().addChild(clip);
  }
  if (engine.stage().numChildren() != kClips) {
    state.SkipWithError("the clips did not all reach the stage");
    return;
  }
  for (auto _ : state) engine.runFrames(kFramesPerRun);
  state.SetItemsProcessed(state.iterations() * kFramesPerRun);
  state.counters["clips"] = kClips;
}
BENCHMARK(BM_TimelineAdvance)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
