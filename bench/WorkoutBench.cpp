// The workout game's screens hosted in the phone's turned container, as the window (turned for
// the game) draws them. BM_WorkoutFade is the busiest frame of the whole workout script's frame
// log once its pictures are made: the white plane between two screens half faded over location
// 1, the whole window redrawn. BM_WorkoutLocation and BM_WorkoutWardrobe are chosen screens:
// location 1's squats with the heroine cycling, the indicator's bar moving and the keys taking a
// combo every ten frames; and the wardrobe with a dress chosen every half second, its sparkles at
// their full budget and the glows fading.
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include "bench/PhoneScreen.h"
#include "engine/display/Stage.h"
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

// The whole-game script's road from the game's first frames (the poster pressed, three frames
// run) to the wardrobe.
std::string roadToWardrobe() {
  std::ifstream in(TOYPHONE_SOURCE_DIR "/tests/data/scripts/games/workout-phone.script");
  std::string line, road;
  bool inGame = false;
  while (std::getline(in, line)) {
    if (line == "# the wardrobe") break;
    if (inGame && !(road.empty() && line == "frames 3")) road += line + "\n";
    if (line == "click ma.a2") inGame = true;
  }
  return road;
}

// The white plane between scenes has faded away: the screen is measured as it stays.
const char* kFadeOver = "until **._shadowScreen:alpha == 0 300\n";

// The phone on the workout game's screen, entered from the link screen's poster as a child
// enters it, the game made.
class HostedWorkout : public bench::PhoneScreen {
 public:
  HostedWorkout() {
    engine_.runFrames(1);
    phone_->gotoAndStop("s26");
    play("wait 5200\nclick ma.a2\nframes 3\nexpect :frame == 21\n");
    game_ = findGame(*phone_);
    if (!game_) throw std::runtime_error("the phone made no workout game");
  }

 protected:
  std::shared_ptr<workout::Application3> game_;
  int frames_ = 0;
};

// The road from the link screen's poster to location 1, its fade over.
const char* kRoadToLocation1 =
    "wait 3100\nclick **.play_btn\nwait 3200\nclick **.gotoGym_btn\nwait 2100\n"
    "click **.object_1\nwait 2100\nclick **.object_2\nwait 2100\n";

// Squats for as long as the benchmark runs (a combo every ten frames); the bar still grows by a
// visible step each time.
class WorkoutLocation : public HostedWorkout {
 public:
  WorkoutLocation() {
    game_->_information.locations["location_1"].actions["action_3"].combos = 5000;
    play(std::string(kRoadToLocation1) + kFadeOver);
    if (game_->currentScreen()->currentFrame() != 3) throw std::runtime_error("the road to the squats failed");
  }
  void beforeFrame() override {
    if (frames_++ % 10 == 0) {
      engine_.stage().keyDown(38);
      engine_.stage().keyDown(40);
    }
  }
};

// The white plane the game fades between its screens, in and out over location 1 (a fade's
// length each way, never quite clear nor quite white), the squats' screen settled beneath it:
// every fade frame of the game without the next screen's first pictures, which the fade's
// middle frame makes.
class WorkoutFade : public HostedWorkout {
 public:
  WorkoutFade() {
    play(std::string(kRoadToLocation1) + kFadeOver);
    if (game_->currentScreen()->currentFrame() != 3) throw std::runtime_error("the road to location 1 failed");
  }
  void beforeFrame() override {
    const int step = frames_++ % (2 * kSteps);
    const int up = step < kSteps ? step : 2 * kSteps - 1 - step;
    game_->shadowScreen()->setAlpha((up + 0.5) / kSteps);
  }

 private:
  static constexpr int kSteps = 15;  // half a second at 30 frames a second
};

// A new dress every half second: its sparkles run at their full budget and the glows fade.
class WorkoutWardrobe : public HostedWorkout {
 public:
  WorkoutWardrobe() {
    play(roadToWardrobe() + kFadeOver);
    if (game_->screenName() != "DressupScreen3") throw std::runtime_error("the road to the wardrobe failed");
    panel_ = game_->currentScreen()->getChild<engine::DisplayObjectContainer>("dress");
    if (!panel_) throw std::runtime_error("the wardrobe has no dresses");
  }
  void beforeFrame() override {
    if (frames_ % 15 == 0) press(frames_ % 30 == 0 ? "dress_2" : "dress_7");
    frames_++;
  }

 private:
  void press(const char* name) {
    engine::Rectangle b = panel_->getChildByName(name)->getBounds(&engine_.stage());
    engine::Point at{b.x + b.width / 2, b.y + b.height / 2};
    engine_.stage().pointerMove(at.x, at.y);
    engine_.stage().pointerDown(at.x, at.y);
    engine_.stage().pointerUp(at.x, at.y);
  }
  std::shared_ptr<engine::DisplayObjectContainer> panel_;
};

const bool registered = [] {
  bench::registerScreen({"BM_WorkoutLocation", [] { return std::make_unique<WorkoutLocation>(); }, true, true});
  bench::registerScreen({"BM_WorkoutWardrobe", [] { return std::make_unique<WorkoutWardrobe>(); }, true, true});
  bench::registerScreen({"BM_WorkoutFade", [] { return std::make_unique<WorkoutFade>(); }, true, true});
  return true;
}();

}  // namespace
