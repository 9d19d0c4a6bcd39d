#include "tools/monkey/Walk.h"

#include "engine/Engine.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Stage.h"
#include "engine/recording/InputRecorder.h"
#include "tools/monkey/Controls.h"

namespace monkey {

std::string formatPoint(engine::Point p) {
  return engine::InputRecorder::formatNumber(p.x) + " " + engine::InputRecorder::formatNumber(p.y);
}

Walk::Walk(Session& session, const MonkeyOptions& options, std::ostream& log)
    : session_(session),
      options_(options),
      log_(log),
      random_(options.seed * 0x9E3779B97F4A7C15ULL + 11),
      coverage_(options.demo.empty() ? options.game : "demo", session.isPhone()) {
  for (const auto& line : scriptHeader(options)) log_ << line << "\n";
  log_.flush();
}

Walk::Outcome Walk::run(std::string* message) {
  auto end = [&](Outcome outcome) {
    if (message) *message = broken_ ? brokenMessage_ : faultMessage_;
    if (broken_) return kBroken;
    return stuck_ ? kStuck : outcome;
  };
  emit("frames 2");
  long long nextCheck = options_.checkEvery;
  while (events_ < options_.events && !broken_) {
    step();
    if (!checkPressable()) return end(kStuck);
    if (events_ >= nextCheck && events_ < options_.events && !broken_) {
      nextCheck = events_ + options_.checkEvery;
      if (!checkpoint()) return end(kFault);
    }
  }
  if (broken_) return end(kBroken);
  // The walk ends wherever it stands (mid-dial, mid-scroll, in the background), not at home:
  // the app must end cleanly at any moment.
  if (!checkOwn() || (session_.isPhone() && !checkCounters())) return end(kFault);
  if (!checkDrawn()) return end(kStuck);
  if (options_.expectCoverage && !coverage_.complete()) {
    faultMessage_ = "the walk reached " + coverage_.summary();
    return end(kShort);
  }
  return end(kClean);
}

// Both ends are included. The standard leaves the distribution's method open, so another standard
// library may walk differently from the same seed.
int Walk::uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }

bool Walk::chance(double p) { return std::uniform_real_distribution<double>(0, 1)(random_) < p; }

engine::Point Walk::randomPoint() {
  auto& stage = session_.engine().stage();
  // Braces fix the order of evaluation, so x is drawn before y with any compiler; a plain function
  // call would not promise that.
  return {std::uniform_real_distribution<double>(0, stage.stageWidth())(random_),
          std::uniform_real_distribution<double>(0, stage.stageHeight())(random_)};
}

bool Walk::emit(const std::string& line) {
  if (broken_) return false;
  log_ << line << "\n";
  // Flushed before the line runs, so that when the app crashes on it the log already ends with the
  // line to blame.
  log_.flush();
  std::string why;
  int status = session_.run(line, &why);
  events_++;
  if (status != 0) {
    broken_ = true;
    brokenMessage_ = "the driver refused \"" + line + "\": " + why;
    return false;
  }
  observe();
  return true;
}

// Notes the screen the phone shows now, and whether it is a game's.
void Walk::observe() {
  coverage_.observe(session_);
  if (!session_.isPhone()) return;
  auto label = session_.read(":label");
  std::string now = label && label->kind() == engine::Value::Kind::Text ? label->asText() : "";
  if (now != label_) screens_[now]++;
  label_ = now;
  // The game screens are the frames from the story's to the gym's last (see docs/phone-layout.md).
  if (auto frame = session_.read(":frame"); frame && frame->kind() == engine::Value::Kind::Number)
    if (frame->asNumber() >= 15 && frame->asNumber() <= 21) gameVisited_ = true;
}

std::string Walk::adverts() {
  // A probe that can't be read shows as 0.
  auto count = [&](const char* probe) { return session_.read(probe).value_or(0).format(); };
  return count("@ads.fullscreen") + " full-screen, " + count("@ads.video") + " video";
}

void Walk::step() {
  if (session_.isPhone() && label_ == "s6" && chance(0.3)) return dialFriend();
  if (gameTask()) return;
  int r = uniform(0, 99);
  if (r < 30) return pressControl();
  if (r < 37) return pressPatiently();
  if (r < 49) return pressBlind();
  if (r < 57) return drag();
  if (r < 62) {
    emit("move " + formatPoint(randomPoint()));
    return;
  }
  if (r < 69) return pressKey();
  if (r < 72) return lifecycle();
  if (r < 87) {
    emit("frames " + std::to_string(chance(0.7) ? uniform(1, 10) : uniform(11, 90)));
    return;
  }
  int ms = chance(0.5) ? uniform(50, 3000) : chance(0.85) ? uniform(3000, 9000) : uniform(9000, 160000);
  emit("wait " + std::to_string(ms));
}

void Walk::press(engine::Point p, int heldFrames) {
  emit("down " + formatPoint(p));
  // With 0 held frames the press and the release follow each other with no frame between them.
  if (heldFrames > 0) emit("frames " + std::to_string(heldFrames));
  // Now and then the finger slides off before it lifts.
  if (chance(0.1)) p = {p.x + uniform(-40, 40), p.y + uniform(-40, 40)};
  emit("up " + formatPoint(p));
}

void Walk::notePressed(const engine::DisplayObject& control) {
  std::string path;
  // Built from the object upwards, each parent put in front: b inside a gives "b/" and then
  // "a/b/". The set holds each path once, however often it is pressed.
  for (const engine::DisplayObject* o = &control; o; o = o->parent()) path = o->name() + "/" + path;
  pressed_.insert(path);
}

void Walk::pressControl() {
  auto controls = visibleControls(session_.engine().stage());
  if (controls.empty()) return pressBlind();
  lastPressable_ = events_;
  const Control& c = controls[uniform(0, static_cast<int>(controls.size()) - 1)];
  notePressed(*c.object);
  press(c.at, chance(0.1) ? uniform(20, 60) : uniform(0, 3));
  if (chance(0.5)) emit("frames " + std::to_string(uniform(1, 15)));
}

// The same control again and again with time between: on the phone as a child going through a
// chat, whose lines come some seven seconds apart; in a game or a demo as a child tapping through
// its speech clouds and buttons, a second or two apart. Idle minutes come from the waits.
void Walk::pressPatiently() {
  auto controls = visibleControls(session_.engine().stage());
  if (controls.empty()) return pressBlind();
  auto object = controls[uniform(0, static_cast<int>(controls.size()) - 1)].object;
  notePressed(*object);
  for (int n = uniform(2, 9); n > 0; --n) {
    auto at = reachablePoint(session_.engine().stage(), *object);
    if (!at) return;
    press(*at, uniform(0, 2));
    int pause = !session_.isPhone() ? uniform(300, 3000) : chance(0.6) ? uniform(6500, 8000) : uniform(300, 6500);
    emit("wait " + std::to_string(pause));
  }
}

void Walk::pressBlind() { press(randomPoint(), chance(0.1) ? uniform(20, 60) : uniform(0, 3)); }

void Walk::drag() {
  engine::Point from = randomPoint();
  if (chance(0.6)) {
    auto controls = visibleControls(session_.engine().stage());
    if (!controls.empty()) from = controls[uniform(0, static_cast<int>(controls.size()) - 1)].at;
  }
  engine::Point to =
      chance(0.5) ? randomPoint() : engine::Point{from.x + uniform(-60, 60), from.y + uniform(-300, 300)};
  int steps = uniform(2, 20);
  emit("down " + formatPoint(from));
  for (int k = 1; k <= steps; ++k) {
    double f = static_cast<double>(k) / steps;
    emit("frames 1");
    emit("move " + formatPoint({from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f}));
  }
  emit("up " + formatPoint(to));
}

void Walk::pressKey() {
  static const int kKeys[] = {77, 109, 27, 13, 32, 37, 38, 39, 40, 8, 9, 48, 53, 57, 65, 90, 122, 0, 255, 1000};
  // Four in five codes come from the table, the others from 0 to 300; std::size keeps the range
  // right when the table grows.
  int code = chance(0.8) ? kKeys[uniform(0, static_cast<int>(std::size(kKeys)) - 1)] : uniform(0, 300);
  if (chance(0.7)) {
    emit("key " + std::to_string(code));
  } else {
    emit("keydown " + std::to_string(code));
    emit("frames " + std::to_string(uniform(1, 20)));
    emit("keyup " + std::to_string(code));
  }
}

void Walk::lifecycle() {
  // Mostly in pairs, as a phone call or a switch to another app; sometimes twice the same.
  bool leave = chance(0.1) ? chance(0.5) : active_;
  // Following active_ alternates the two states. The coin is used one time in ten and agrees with
  // active_ half the time, so about one event in twenty repeats the current state.
  emit(leave ? "deactivate" : "activate");
  active_ = !leave;
  if (chance(0.5)) emit("wait " + std::to_string(uniform(100, 20000)));
}

// On the dial: a friend's number (now and then a wrong one), each digit's hole turned to the
// stop and the dial left to come home, then often the call button.
void Walk::dialFriend() {
  std::string number;
  if (chance(0.75)) {
    auto d = session_.read("$d[" + std::to_string(uniform(1, 3)) + "]");
    // When the value can't be read or isn't a number, number stays empty and five random digits
    // are dialled below.
    if (d && d->kind() == engine::Value::Kind::Number) number = std::to_string(static_cast<long long>(d->asNumber()));
  }
  if (number.empty())
    for (int i = 0; i < 5; ++i) number += static_cast<char>('0' + uniform(0, 9));
  auto& stage = session_.engine().stage();
  auto root = session_.root();
  auto find = [&](std::initializer_list<const char*> path) -> std::shared_ptr<engine::DisplayObject> {
    std::shared_ptr<engine::DisplayObject> at = root;
    for (const char* name : path) {
      auto c = std::dynamic_pointer_cast<engine::DisplayObjectContainer>(at);
      at = c ? c->getChildByName(name) : nullptr;
    }
    return at;
  };
  for (char digit : number) {
    std::string hole = std::string("p") + digit;
    auto object = find({"phone", "base", hole.c_str()});
    // Leaves the number half dialled when a hole is missing or, just below, covered, as after a
    // change of screen.
    if (!object) return;
    auto at = reachablePoint(stage, *object);
    if (!at) return;
    press(*at, uniform(0, 2));
    // About one wait in seven is a short one, so the next hole may be pressed early.
    emit("wait " + std::to_string(chance(0.85) ? uniform(2600, 3500) : uniform(100, 2600)));
  }
  if (chance(0.7))
    if (auto call = find({"nk", "b13"}))
      if (auto at = reachablePoint(stage, *call)) press(*at, 0);
}

}  // namespace monkey
