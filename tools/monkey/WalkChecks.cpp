// The walk's invariants: the caller's own, the phone's progress in its ranges, a way home from
// every screen, a home that hears no frames, and nothing left running after a game visit.
#include <cmath>

#include "engine/Engine.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Stage.h"
#include "engine/events/Event.h"
#include "engine/recording/InputRecorder.h"
#include "shell/ads/AdPanel.h"
#include "tools/monkey/BlankStage.h"
#include "tools/monkey/Controls.h"
#include "tools/monkey/FindNamed.h"
#include "tools/monkey/Walk.h"

namespace monkey {

namespace {

// Every label the phone's clip can stand at (docs/phone-layout.md).
const std::set<std::string>& phoneLabels() {
  static const std::set<std::string> kLabels = {"startPage", "s1",  "s3",  "s4",  "s5",  "s6",  "s10", "s11",
                                                "s12",       "s23", "s24", "s25", "s26", "s27", "s28", "s29",
                                                "s32",       "s36", "s37", "s38", "s39", "s40"};
  return kLabels;
}

// The engine's leftover counts, in this order, compared after each game visit.
const std::vector<std::string>& leftoverProbes() {
  static const std::vector<std::string> kProbes = {"@engine.listeners", "@engine.enterFrame", "@engine.timers",
                                                   "@engine.tweens",    "@engine.channels",   "@engine.objects"};
  return kProbes;
}

// What the home screen's wiring depends on: who is unlocked, how far each chat and game went,
// the buttons' states.
const std::vector<std::string>& homeProgress() {
  static const std::vector<std::string> kFields = {"$gm1",           "$BBArr",
                                                   "$BBArr1",        "$BBNm",
                                                   "$ENT",           "$bn1",
                                                   "$bn2",           "$bn3",
                                                   "$vcc1",          "$vcc2",
                                                   "$vcc3",          "$ic",
                                                   "$ic1",           "$ic2",
                                                   "$pauseSound",    "start_btn1:visible",
                                                   "mute_btn:frame", "feedback.feedbackMenu:visible"};
  return kFields;
}

std::string formatValue(const engine::Value& v) { return v.format(); }

// The way home takes at most this many steps, each a press on what leads home or, where nothing
// does (a call, a restart), a second's wait.
constexpr int kHomeSteps = 30;
// Time after the way home before the leftovers are counted: every press flash, tween and
// advert countdown of a screen left has ended by then.
constexpr int kSettleMs = 6000;
// How many times a leftover count may rise over visits with the same progress before it fails.
constexpr int kLeftoverRises = 2;
// Events between two looks for something to press, while the walk itself pressed nothing.
constexpr long long kPressableLook = 20;
// How long a blank stage may stay blank: longer than any fade through one colour.
constexpr int kBlankMs = 3000;

}  // namespace

bool Walk::checkpoint() {
  if (!checkOwn()) return false;
  if (!checkDrawn()) return false;
  if (!session_.isPhone()) return true;
  if (!checkCounters()) return false;
  if (!wayHome()) return false;
  std::string advertsBefore = adverts();
  emit("wait " + std::to_string(kSettleMs));
  // An advert that came meanwhile holds objects, listeners and timers of its own: count at the
  // next check.
  if (label_ != "s1" || shell::AdPanel::current() || adverts() != advertsBefore) return true;
  return checkQuietHome() && checkLeftovers();
}

// Home, with every screen left behind, hears no display frames but the phone's own (a link
// screen's scroll left unfinished waits on the phone to go on when that screen is back): any
// other object's every-frame step would act on what is gone.
bool Walk::checkQuietHome() {
  auto frames = session_.read("@engine.enterFrame");
  if (!frames || frames->kind() != engine::Value::Kind::Number) return true;
  int own = phoneHearsFrames() ? 1 : 0;
  if (frames->asNumber() <= own) return true;
  log_ << "expect :label == \"s1\"\n";
  return fail("expect @engine.enterFrame <= " + std::to_string(own),
              frames->format() + " object(s) hear every frame on the home screen, after the screens left");
}

bool Walk::phoneHearsFrames() {
  auto root = session_.root();
  return root && root->hasEventListener(engine::Event::ENTER_FRAME);
}

bool Walk::stuck(const std::string& why) {
  stuck_ = true;
  faultMessage_ = why;
  return false;
}

bool Walk::checkPressable() {
  if (events_ < nextLook_) return true;
  nextLook_ = events_ + kPressableLook;
  long long since = events_ - lastPressable_;
  if (!visibleControls(session_.engine().stage()).empty()) {
    lastPressable_ = events_;
    return true;
  }
  if (since < kStuckEvents) return true;
  return stuck("nothing on the stage could be pressed for " + std::to_string(since) + " events");
}

// A stage of one colour is a fade at its height, or a screen that will never come; a few
// seconds tell them apart.
bool Walk::checkDrawn() {
  auto blank = [&] { return stageIsBlank(session_.engine().renderer(), session_.engine().stage()); };
  if (!blank()) return true;
  emit("wait " + std::to_string(kBlankMs));
  if (broken_ || !blank()) return !broken_;
  return stuck("the stage shows one colour and nothing else, for " + std::to_string(kBlankMs) + " ms and more");
}

bool Walk::fail(const std::string& expectLine, const std::string& why) {
  std::string message;
  if (session_.run(expectLine, &message) != 1) {
    // The check and the driver disagree: a fault of the monkey's, not of the app.
    broken_ = true;
    brokenMessage_ = "the check \"" + expectLine + "\" holds in the driver though " + why;
    faultMessage_ = brokenMessage_;
    return false;
  }
  log_ << expectLine << "\n";
  log_.flush();
  faultMessage_ = why + " (" + message.substr(0, message.find('\n')) + ")";
  return false;
}

bool Walk::checkOwn() {
  for (const auto& comparison : options_.alsoExpect) {
    std::string line = "expect " + comparison, message;
    int status = session_.run(line, &message);
    if (status == 1) return fail(line, "--expect " + comparison + " does not hold");
    if (status != 0) {
      broken_ = true;
      brokenMessage_ = "--expect " + comparison + " cannot be checked: " + message.substr(0, message.find('\n'));
      return false;
    }
  }
  return true;
}

bool Walk::checkCounters() {
  for (int n = 1; n <= 3; ++n) {
    std::string field = "$bn" + std::to_string(n);
    auto v = session_.read(field);
    if (!v || v->kind() != engine::Value::Kind::Number) continue;
    double x = v->asNumber();
    if (x < 0) return fail("expect " + field + " >= 0", field + " is " + formatValue(*v));
    if (x > 8) return fail("expect " + field + " <= 8", field + " is " + formatValue(*v));
    if (x != std::floor(x)) return fail("expect " + field + " != " + formatValue(*v), field + " is not whole");
  }
  auto flags = [&](const std::string& name) -> bool {
    auto list = session_.read("$" + name);
    if (!list || list->kind() != engine::Value::Kind::List) return true;
    for (size_t i = 1; i < list->asList().size(); ++i) {
      std::string field = "$" + name + "[" + std::to_string(i) + "]";
      const engine::Value& v = list->asList()[i];
      bool ok = v.kind() == engine::Value::Kind::Number && (v.asNumber() == 0 || v.asNumber() == 1);
      if (!ok)
        return fail("expect " + field + " != " + formatValue(v), field + " is " + formatValue(v) + ", not 0 or 1");
    }
    return true;
  };
  if (!flags("BBArr") || !flags("ENT")) return false;
  if (!phoneLabels().count(label_))
    return fail("expect :label != " + engine::Value(label_).format(),
                "the phone stands at an unknown screen \"" + label_ + "\"");
  return true;
}

// The control that leads towards home on the screen shown now: an advert's close button, the
// back button, the chats' home button, else the big button of a start, call or finale screen.
std::optional<engine::Point> Walk::homeControl() {
  auto& stage = session_.engine().stage();
  if (auto panel = shell::AdPanel::current())
    if (auto close = findNamed(panel, "close_btn"))
      if (auto at = reachablePoint(stage, *close)) return at;
  auto root = std::dynamic_pointer_cast<engine::DisplayObjectContainer>(session_.root());
  if (!root) return std::nullopt;
  for (const char* name : {"nb14", "start_btn1", "start_btn"}) {
    auto object = root->getChildByName(name);
    if (!object || !object->visible()) continue;
    if (std::string(name) == "start_btn1" && label_ == "s1") continue;  // on home it leads back to a chat
    if (auto at = reachablePoint(stage, *object)) return at;
  }
  return std::nullopt;
}

bool Walk::wayHome() {
  if (!active_) {
    emit("activate");
    active_ = true;
  }
  for (int n = 0; n < kHomeSteps && !broken_; ++n) {
    if (label_ == "s1" && !shell::AdPanel::current()) return true;
    if (auto at = homeControl()) {
      press(*at, 0);
      emit("frames 10");
    } else {
      emit("wait 1000");
    }
  }
  if (broken_) return false;
  if (label_ == "s1" && !shell::AdPanel::current()) return true;
  return fail("expect :label == \"s1\"",
              "no way home from \"" + label_ + "\" within " + std::to_string(kHomeSteps) + " steps");
}

bool Walk::checkLeftovers() {
  if (!gameVisited_) return true;
  gameVisited_ = false;
  std::vector<double> counts;
  for (const auto& probe : leftoverProbes()) {
    auto v = session_.read(probe);
    counts.push_back(v && v->kind() == engine::Value::Kind::Number ? v->asNumber() : -1);
  }
  // The home screen wires and shows more as the friends unlock and the chats go on, so a visit
  // is compared with the visits that came home to the same progress.
  std::string progress;
  for (const auto& field : homeProgress()) progress += session_.read(field).value_or(engine::Value()).format() + ";";
  progress += phoneHearsFrames() ? "scroll pending" : "";
  auto [seen, first] = leftoverHighs_.try_emplace(progress, LeftoverHigh{counts, std::vector<int>(counts.size(), 0)});
  if (first) return true;
  // Fewer is another moment of the same screen (an advert's delay that has run out), and one
  // rise may be a listener wired once for good (the first press of some kind); a count that
  // rises again is something each visit leaves running.
  LeftoverHigh& high = seen->second;
  auto number = [](double n) { return engine::InputRecorder::formatNumber(n); };
  for (size_t i = 0; i < counts.size(); ++i) {
    if (counts[i] <= high.counts[i]) continue;
    if (++high.rises[i] >= kLeftoverRises) {
      log_ << "expect :label == \"s1\"\n";
      return fail("expect " + leftoverProbes()[i] + " <= " + number(high.counts[i]),
                  "after a game visit " + leftoverProbes()[i] + " is " + number(counts[i]) +
                      " on the home screen, and it has risen " + std::to_string(high.rises[i]) +
                      " times over visits that came home to the same progress");
    }
    high.counts[i] = counts[i];
  }
  return true;
}

}  // namespace monkey
