// A game alone's own tasks, played now and then among the random events, so that a walk gets
// past what chance alone would not do in a walk's time: the story's finds, carries and rubs
// scene by scene, an item carried onto the shopper, the gym's arrow keys in rhythm.
#include <cctype>
#include <vector>

#include "engine/Engine.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Stage.h"
#include "tools/monkey/Controls.h"
#include "tools/monkey/FindNamed.h"
#include "tools/monkey/Walk.h"

namespace monkey {

namespace {

// The story's coordinates on the stage: its container stands at (480, 0) turned 90 degrees
// clockwise, and its cursor hangs 3 px below and right of the pointer.
engine::Point storyPoint(double gx, double gy) { return {480 - (gy - 3), gx - 3}; }

struct Gesture {
  enum Kind { Tap, Find, Drag, Rub, CarryRub, Next, Frames } kind;
  engine::Point a{}, b{};
  int count = 0;
  const char* name = nullptr;
};

Gesture tap(double x, double y) { return {Gesture::Tap, {x, y}}; }
Gesture find(const char* name) { return {Gesture::Find, {}, {}, 0, name}; }
Gesture drag(double ax, double ay, double bx, double by) { return {Gesture::Drag, {ax, ay}, {bx, by}}; }
Gesture rub(double x, double y, int frames) { return {Gesture::Rub, {x, y}, {}, frames}; }
Gesture carryRub(double ax, double ay, double x, double y, int frames) {
  return {Gesture::CarryRub, {ax, ay}, {x, y}, frames};
}
Gesture next() { return {Gesture::Next}; }
Gesture frames(int n) { return {Gesture::Frames, {}, {}, n}; }

// What each scene asks, by the level counter (0 the first scene), in the game's coordinates.
const std::vector<std::vector<Gesture>>& storyScenes() {
  static const std::vector<std::vector<Gesture>> kScenes = {
      {frames(150), next()},
      {tap(320, 300), tap(320, 300), tap(320, 300), tap(320, 300), find("flower3_obj"), find("cup_obj"),
       find("pounder_obj"), find("torch_obj"), find("flower1_obj"), find("flower2_obj"), find("flower4_obj"),
       find("flower5_obj"), frames(80), drag(462, 304, 595, 385), drag(595, 385, 277, 220), next()},
      {carryRub(60, 390, 250, 300, 175), frames(2), next()},
      {drag(354, 368, 159, 323), drag(410, 368, 159, 323), tap(320, 300), next(), frames(105)},
      {next(), next(), next(), next()},
      {tap(500, 200), tap(500, 200), next()},
      {find("ring_obj"), find("salver_obj"), find("bag_obj"), find("cake_obj"), find("flower_obj"), find("chicken_obj"),
       find("pineapple_obj"), next()},
      {drag(239, 213, 110, 240), next()},
      {next()},
      {rub(205, 330, 34), next()},
      {rub(290, 190, 150), rub(290, 190, 8), rub(290, 190, 150)},
      {rub(205, 330, 28), drag(40, 418, 410, 330), drag(521, 403, 410, 330), rub(380, 320, 320), next()},
      {rub(205, 330, 28), rub(205, 262, 28), frames(37), rub(205, 262, 28), frames(37), rub(205, 262, 28), frames(37),
       rub(205, 262, 28), frames(37), rub(205, 262, 28), frames(37), rub(205, 262, 28), frames(37),
       drag(65, 424, 410, 330), drag(521, 403, 410, 330), frames(125), rub(228, 372, 30), next()},
      {frames(30), find("playAgain_btn")},
  };
  return kScenes;
}

}  // namespace

bool Walk::gameTask() {
  if (options_.game == "story" && chance(0.05)) return storyTask(), true;
  if (options_.game == "shopping" && chance(0.08)) return shoppingTask(), true;
  if (options_.game == "workout" && chance(0.05)) return workoutTask(), true;
  return false;
}

bool Walk::pressNamed(const std::string& name, int framesAfter) {
  auto object = findNamed(session_.root(), name);
  if (!object || !object->visible()) return false;
  auto at = reachablePoint(session_.engine().stage(), *object);
  if (!at) return false;
  lastPressable_ = events_;
  emit("move " + formatPoint(*at));
  emit("frames 1");
  emit("click " + formatPoint(*at));
  emit("frames " + std::to_string(framesAfter));
  return true;
}

// The task of the scene shown: on the menu, Play.
void Walk::storyTask() {
  auto level = session_.read("$Game.levelId");
  if (!level || level->kind() != engine::Value::Kind::Number) return;
  if (pressNamed("play_btn", 2)) return;
  auto n = static_cast<size_t>(level->asNumber());
  if (n >= storyScenes().size()) return;
  auto point = [](engine::Point p) { return formatPoint(storyPoint(p.x, p.y)); };
  for (const Gesture& g : storyScenes()[n]) {
    if (broken_) return;
    switch (g.kind) {
      case Gesture::Tap:
        emit("move " + point(g.a));
        emit("frames 1");
        emit("click " + point(g.a));
        emit("frames 1");
        break;
      case Gesture::Find: pressNamed(g.name, 1); break;
      case Gesture::Drag: {
        emit("move " + point(g.a));
        emit("frames 1");
        emit("down " + point(g.a));
        emit("frames 1");
        for (int i = 1; i <= 4; ++i) {
          emit("move " + point({g.a.x + (g.b.x - g.a.x) * i / 4, g.a.y + (g.b.y - g.a.y) * i / 4}));
          emit("frames 1");
        }
        emit("frames 1");
        emit("up " + point(g.b));
        emit("frames 1");
        break;
      }
      case Gesture::Rub:
        emit("move " + point(g.a));
        emit("rub " + point(g.a) + " " + std::to_string(g.count) + " 4");
        break;
      case Gesture::CarryRub:
        emit("move " + point(g.a));
        emit("frames 1");
        emit("down " + point(g.a));
        emit("frames 1");
        emit("rub " + point(g.b) + " " + std::to_string(g.count) + " 4");
        emit("up " + point(g.b));
        break;
      case Gesture::Next: pressNamed("next_btn", 2); break;
      case Gesture::Frames: emit("frames " + std::to_string(g.count)); break;
    }
  }
}

// In a shop, an item off the shelf carried onto the heroine, then mostly bought: the presses
// of chance find the shops, next, pay and play again.
void Walk::shoppingTask() {
  auto screen = session_.read("$screen");
  if (!screen || screen->kind() != engine::Value::Kind::Text || screen->asText().rfind("LocationScreen_", 0) != 0)
    return;
  auto& stage = session_.engine().stage();
  auto shop = findNamed(session_.root(), screen->asText());
  auto hero = shop ? findNamed(shop, "hero") : nullptr;
  if (!hero) return;
  std::vector<Control> items;
  for (auto& c : visibleControls(stage)) {
    const std::string& name = c.object->name();
    // The shelves' items are named by category and number ("top_6", "shoes_14").
    auto bar = name.rfind('_');
    if (bar == std::string::npos || bar + 1 >= name.size() || !std::isdigit(static_cast<unsigned char>(name[bar + 1])))
      continue;
    if (name.rfind("location_", 0) == 0) continue;
    items.push_back(c);
  }
  if (items.empty()) return;
  const Control& item = items[uniform(0, static_cast<int>(items.size()) - 1)];
  engine::Rectangle b = hero->getBounds(&stage);
  engine::Point to{b.x + b.width / 2, b.y + b.height / 2};
  lastPressable_ = events_;
  emit("down " + formatPoint(item.at));
  for (int k = 1; k <= 5; ++k) {
    emit("frames 1");
    emit("move " + formatPoint({item.at.x + (to.x - item.at.x) * k / 5, item.at.y + (to.y - item.at.y) * k / 5}));
  }
  emit("up " + formatPoint(to));
  if (chance(0.7)) pressNamed("buy_btn", 2);
}

// The arrow keys in rhythm, one pair or the other, as many times as an exercise asks at most.
void Walk::workoutTask() {
  bool upDown = chance(0.5);
  int first = upDown ? 38 : 37, second = upDown ? 40 : 39;
  for (int n = 0; n < 26 && !broken_; ++n) {
    emit("key " + std::to_string(first));
    emit("frames 3");
    emit("key " + std::to_string(second));
    emit("frames 3");
  }
}

}  // namespace monkey
