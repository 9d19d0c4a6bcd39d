// The pixel-exact overlap test of two drawn shapes, as games do it for a dropped toy: both are
// drawn into a bitmap the size of their boxes' overlap, the first painted red, the second
// white with the difference blend, and the cyan pixels (red and white overlapping) are sought.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/Engine.h"
#include "engine/display/BitmapData.h"
#include "engine/display/Shape.h"
#include "engine/display/Stage.h"

namespace {

// A 100 x 100 ring: two circles inside one fill, the even-odd rule leaves the hole.
std::shared_ptr<engine::Shape> ring(double x, double y) {
  auto s = std::make_shared<engine::Shape>();
  s->graphics().beginFill(0x3366CC);
  s->graphics().drawCircle(50, 50, 50);
  s->graphics().drawCircle(50, 50, 30);
  s->graphics().endFill();
  s->setX(x);
  s->setY(y);
  return s;
}

// Whether the drawn pixels of a and b overlap (both on the stage).
bool pixelsOverlap(const engine::DisplayObject& a, const engine::DisplayObject& b, const engine::Stage& stage) {
  engine::Rectangle box = a.getBounds(&stage).intersection(b.getBounds(&stage));
  if (box.isEmpty()) return false;
  engine::BitmapData bitmap(int(std::ceil(box.width)), int(std::ceil(box.height)), true, 0);
  engine::Matrix toBitmap = engine::Matrix::translation(-box.x, -box.y);
  const engine::ColorTransform red{1, 1, 1, 1, 255, -255, -255, 255};
  const engine::ColorTransform white{1, 1, 1, 1, 255, 255, 255, 255};
  bitmap.draw(a, a.concatenatedMatrix().concat(toBitmap), red);
  bitmap.draw(b, b.concatenatedMatrix().concat(toBitmap), white, engine::BlendMode::Difference);
  return !bitmap.getColorBoundsRect(0xFFFFFFFF, 0xFF00FFFF).isEmpty();
}

void BM_PixelHitTest(benchmark::State& state) {
  engine::Engine engine;
  engine::Stage& stage = engine.stage();
  // Boxes overlap by 40 x 50 and the rings themselves cross inside that area.
  auto a = ring(100, 100);
  auto b = ring(160, 150);
  stage.addChild(a);
  stage.addChild(b);
  // Boxes that touch only at the corners, where neither ring draws, must not count.
  auto apart = ring(190, 190);
  stage.addChild(apart);
  if (!pixelsOverlap(*a, *b, stage) || pixelsOverlap(*a, *apart, stage)) {
    state.SkipWithError("the overlap test gives a wrong answer; timing it would mean nothing");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(pixelsOverlap(*a, *b, stage));
}
BENCHMARK(BM_PixelHitTest)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
