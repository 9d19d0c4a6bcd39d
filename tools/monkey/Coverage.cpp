/*
 * Counts how often a session enters each place of a game and tells which known places were not
 * entered. The constructor picks the mode and the list of places; observe reads the current place
 * from the session and hands it to enter, which counts changes of place, so a place that comes and
 * goes between two calls is missed. missing and summary go by the list, so a place outside it is
 * counted but not reported.
 */
#include "tools/monkey/Coverage.h"

#include <algorithm>

#include "engine/inspect/Value.h"
#include "tools/monkey/Session.h"

namespace monkey {

namespace {

// A missing value, or one that is neither text nor number, becomes "", which enter does not count.
std::string text(const std::optional<engine::Value>& v) {
  if (!v) return "";
  if (v->kind() == engine::Value::Kind::Text) return v->asText();
  if (v->kind() == engine::Value::Kind::Number) return engine::Value(v->asNumber()).format();
  return "";
}

}  // namespace

Coverage::Coverage(const std::string& game, bool phone) {
  if (phone) {
    mode_ = Mode::Phone;
    kind_ = "screens";
    // Every label of the phone's clip (docs/phone-layout.md).
    reachable_ = {"startPage", "s1",  "s3",  "s4",  "s5",  "s6",  "s10", "s11", "s12", "s23", "s24",
                  "s25",       "s26", "s27", "s28", "s29", "s32", "s36", "s37", "s38", "s39", "s40"};
  } else if (game == "story") {
    mode_ = Mode::Story;
    kind_ = "scenes";
    reachable_ = {"menu"};
    for (int n = 1; n <= 14; ++n) reachable_.push_back(std::to_string(n));
  } else if (game == "shopping") {
    mode_ = Mode::Shopping;
    kind_ = "shops and screens";
    reachable_ = {"WelcomeScreen",    "SelectionScreen",  "LocationScreen_1",     "LocationScreen_2",
                  "LocationScreen_3", "LocationScreen_4", "FinalAnimationScreen", "ResultScreen"};
  } else if (game == "workout") {
    mode_ = Mode::Workout;
    kind_ = "locations";
    reachable_ = {"1", "2", "3", "4"};
  } else {
    // With kind_ and the list left empty, observe does nothing and summary returns "".
    mode_ = Mode::None;
  }
}

void Coverage::observe(Session& session) {
  switch (mode_) {
    case Mode::Phone: return enter(text(session.read(":label")));
    case Mode::Story: {
      // The level counter stands at 0 on the menu too: the first scene is the one with no menu.
      std::string level = text(session.read("$Game.levelId"));
      if (level.empty()) return;
      // levelId counts from 0: level 4 is scene "5".
      int n = std::stoi(level) + 1;
      if (n == 1) {
        if (at_ == "1" && reached_.count("1")) return;
        auto menu = session.read("**.menu:exists");
        return enter(menu && menu->kind() == engine::Value::Kind::Bool && menu->asBool() ? "menu" : "1");
      }
      return enter(std::to_string(n));
    }
    case Mode::Shopping: return enter(text(session.read("$screen")));
    case Mode::Workout: return enter(text(session.read("$_information.currentLocation")));
    case Mode::None: return;
  }
}

void Coverage::enter(const std::string& place) {
  // Staying put adds nothing, but coming back does: s1, s3, s1 gives s1 a count of 2. An empty
  // place still replaces at_, so s1, "", s1 gives 2 as well.
  if (place == at_) return;
  at_ = place;
  if (!place.empty()) reached_[place]++;
}

std::vector<std::string> Coverage::missing() const {
  std::vector<std::string> out;
  for (const auto& place : reachable_)
    if (!reached_.count(place)) out.push_back(place);
  return out;
}

std::string Coverage::summary() const {
  if (kind_.empty()) return "";
  // With four places listed and one missing, the line opens "locations 3/4:".
  size_t got = reachable_.size() - missing().size();
  std::string line = kind_ + " " + std::to_string(got) + "/" + std::to_string(reachable_.size()) + ":";
  for (const auto& place : reachable_)
    if (auto it = reached_.find(place); it != reached_.end()) line += " " + place + "×" + std::to_string(it->second);
  if (auto m = missing(); !m.empty()) {
    line += "; missing:";
    for (const auto& place : m) line += " " + place;
  }
  return line;
}

}  // namespace monkey
