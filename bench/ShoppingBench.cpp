// One display frame of the shopping game's busiest screen, hosted in the phone's turned
// container at the stage's 480 x 800: the accessories shop with the heroine wearing something
// from every shop, a copy held over her with its shadow, and a burst of sparkles running.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/Canvas.h"
#include "bench/PhoneAssets.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Stage.h"
#include "engine/render/Renderer.h"
#include "shopping/Application1.h"

namespace {

class ShopFrame {
 public:
  explicit ShopFrame(engine::Engine& engine) : engine_(engine) {
    auto phone = std::dynamic_pointer_cast<engine::MovieClip>(bench::startPhone(engine));
    engine.runFrames(1);
    phone->gotoAndStop("s29");  // the shopping link's screen: the phone hosts the game on 18
    engine.runFrames(3);
    auto container = phone->getChild<engine::DisplayObjectContainer>("mc14");
    game_ = std::dynamic_pointer_cast<shopping::Application1>(container->getChildAt(0));
    click("play_btn");
    engine.advance(2100);
    const char* tried[][3] = {{"top_4", "bottom_6", nullptr},
                              {"shoes_13", nullptr, nullptr},
                              {"bracelet_5", "beads_4", "earrings_6"},
                              {"hair_9", nullptr, nullptr}};
    for (int n : {1, 2, 4, 3}) {
      click("location_" + std::to_string(n) + "_btn");
      engine.advance(2100);
      for (const char* item : tried[n - 1])
        if (item) drop(item);
      if (n == 3) {
        for (const char* item : {"hat_5", "bag_7", "glasses_3"}) drop(item);
        break;
      }
      click("buy_btn");
      click("next_btn");
      engine.advance(2100);
    }
    engine.advance(3000);  // the fades are over
    pickUp();
  }

  // Every 20 frames the held copy is dropped on her (a new burst) and another one picked up.
  void frame() {
    if (++frames_ % 20 == 0) {
      release();
      pickUp();
    }
    engine_.runFrames(1);
  }

 private:
  engine::Point centreOf(const std::string& name) {
    auto o = game_->currentScreen()->getChildByName(name);
    engine::Rectangle b = o->getBounds(&engine_.stage());
    return {b.x + b.width / 2, b.y + b.height / 2};
  }
  void click(const std::string& name) {
    engine::Point p = centreOf(name);
    engine_.stage().pointerDown(p.x, p.y);
    engine_.stage().pointerUp(p.x, p.y);
  }
  void drop(const std::string& item) {
    engine::Point from = centreOf(item), to = centreOf("hero");
    engine_.stage().pointerDown(from.x, from.y);
    engine_.stage().pointerMove(to.x, to.y);
    engine_.stage().pointerUp(to.x, to.y);
  }
  void pickUp() {
    engine::Point from = centreOf(next_ ? "glasses_5" : "hat_2"), to = centreOf("hero");
    next_ = !next_;
    engine_.stage().pointerDown(from.x, from.y);
    engine_.stage().pointerMove(to.x + 20, to.y - 30);  // over her face
    held_ = {to.x + 20, to.y - 30};
  }
  void release() { engine_.stage().pointerUp(held_.x, held_.y); }

  engine::Engine& engine_;
  std::shared_ptr<shopping::Application1> game_;
  engine::Point held_;
  bool next_ = false;
  int frames_ = 0;
};

void BM_ShoppingBusiestFrame(benchmark::State& state) {
  engine::Engine engine(bench::phoneAssets());
  ShopFrame shop(engine);
  bench::Canvas canvas(480, 800);
  const engine::Matrix toDevice;
  engine.renderer().render(engine.stage(), canvas.cr(), toDevice);
  for (auto _ : state) {
    shop.frame();
    engine.renderer().render(engine.stage(), canvas.cr(), toDevice);
    benchmark::DoNotOptimize(cairo_image_surface_get_data(canvas.surface()));
  }
}
BENCHMARK(BM_ShoppingBusiestFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
