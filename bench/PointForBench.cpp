// Where a script's press at a PATH goes when the object is covered: a 400 x 600 target under a
// cover with a free strip at its foot, among 200 small boxes above both, as a busy screen has.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/Engine.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/driver/ScriptDriver.h"

namespace {

std::shared_ptr<engine::Sprite> box(double x, double y, double w, double h) {
  auto s = std::make_shared<engine::Sprite>();
  s->graphics().beginFill(0x3366CC);
  s->graphics().drawRect(0, 0, w, h);
  s->graphics().endFill();
  s->setX(x);
  s->setY(y);
  return s;
}

void BM_PointForCoveredTarget(benchmark::State& state) {
  engine::Engine engine;
  auto root = std::make_shared<engine::Sprite>();
  engine.stage().addChild(root);
  auto target = box(40, 100, 400, 600);
  root->addChild(target);
  root->addChild(box(40, 100, 400, 590));
  for (int i = 0; i < 200; i++) root->addChild(box(i % 20 * 24, i / 20 * 8, 6, 6));
  engine::ScriptDriver driver(engine, root);
  engine::Point p = driver.pointFor(*target);
  if (p.y < 690) {
    state.SkipWithError("the press does not go to the free strip; timing it would mean nothing");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(driver.pointFor(*target));
}
BENCHMARK(BM_PointForCoveredTarget)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
