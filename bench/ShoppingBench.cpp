// The shopping game hosted in the phone's turned container, as the window (turned for the game)
// draws it. BM_ShoppingFade is the busiest frame of its whole script's frame log: the white fade
// between two screens (street to shop and back, the next screen's pictures rasterized during
// it). BM_ShoppingBusiest is the busiest still screen: the accessories shop with the heroine
// wearing something from every shop, a copy held over her with its shadow, and a burst of
// sparkles running. BM_ShoppingIdle is the street with nothing moving: what a frame costs when
// nothing changes.
#include <memory>
#include <stdexcept>
#include <string>

#include "bench/PhoneScreen.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "shopping/Application1.h"

namespace {

// The game hosted by the phone, on its street once the welcome is passed.
class ShoppingScreen : public bench::PhoneScreen {
 public:
  ShoppingScreen() {
    engine_.runFrames(1);
    phone_->gotoAndStop("s29");  // the shopping link's screen: the phone hosts the game on 18
    engine_.runFrames(3);
    auto container = phone_->getChild<engine::DisplayObjectContainer>("mc14");
    game_ = container ? std::dynamic_pointer_cast<shopping::Application1>(container->getChildAt(0)) : nullptr;
    if (!game_) throw std::runtime_error("the phone hosted no shopping game");
    click("play_btn");
    engine_.advance(2100);
  }

 protected:
  engine::Point centreOf(const std::string& name) {
    auto o = game_->currentScreen()->getChildByName(name);
    if (!o) throw std::runtime_error("the shopping screen has no " + name);
    engine::Rectangle b = o->getBounds(&engine_.stage());
    return {b.x + b.width / 2, b.y + b.height / 2};
  }
  void click(const std::string& name) {
    engine::Point p = centreOf(name);
    engine_.stage().pointerDown(p.x, p.y);
    engine_.stage().pointerUp(p.x, p.y);
  }

  std::shared_ptr<shopping::Application1> game_;
};

class ShoppingIdle : public ShoppingScreen {
 public:
  ShoppingIdle() { engine_.advance(3000); }  // the fades and the slides are over
};

// Street to the clothes shop and back, again and again: the frames counted are those of the fades.
class ShoppingFade : public ShoppingScreen {
 public:
  void beforeFrame() override {
    if (fading()) return;
    const std::string screen = game_->currentScreen()->name();
    if (screen == "SelectionScreen") click("location_1_btn");
    if (screen.rfind("LocationScreen", 0) == 0) click("next_btn");
  }
  bool showedIt() override { return fading(); }

 private:
  bool fading() const {
    const double a = game_->shadowScreen()->alpha();
    return a > 0 && a < 1;
  }
};

class ShoppingBusiest : public ShoppingScreen {
 public:
  ShoppingBusiest() {
    const char* tried[][3] = {{"top_4", "bottom_6", nullptr},
                              {"shoes_13", nullptr, nullptr},
                              {"bracelet_5", "beads_4", "earrings_6"},
                              {"hair_9", nullptr, nullptr}};
    for (int n : {1, 2, 4, 3}) {
      click("location_" + std::to_string(n) + "_btn");
      engine_.advance(2100);
      for (const char* item : tried[n - 1])
        if (item) drop(item);
      if (n == 3) {
        for (const char* item : {"hat_5", "bag_7", "glasses_3"}) drop(item);
        break;
      }
      click("buy_btn");
      click("next_btn");
      engine_.advance(2100);
    }
    engine_.advance(3000);  // the fades are over
    pickUp();
  }

  // Every 20 frames the held copy is dropped on her (a new burst) and another one picked up.
  void beforeFrame() override {
    if (++frames_ % 20 == 0) {
      release();
      pickUp();
    }
  }

 private:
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

  engine::Point held_;
  bool next_ = false;
  int frames_ = 0;
};

const bool registered = [] {
  bench::registerScreen({"BM_ShoppingFade", [] { return std::make_unique<ShoppingFade>(); }, true, true});
  bench::registerScreen({"BM_ShoppingBusiest", [] { return std::make_unique<ShoppingBusiest>(); }, true, true});
  bench::registerScreen({"BM_ShoppingIdle", [] { return std::make_unique<ShoppingIdle>(); }, true, true});
  return true;
}();

}  // namespace
