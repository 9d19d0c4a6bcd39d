/*
 * Builds the starting table of locations, actions and wardrobe counts, and answers dotted-path
 * lookups into it. Information::initial fills the maps through small builders that set the fields
 * their kind of action needs and leave the others at the struct defaults. Information::read splits
 * a path at its dots, follows it through those maps, and hands the last name of an action path to
 * actionField. The map keys double as path segments, so renaming one changes which paths resolve.
 */
#include "workout/Information.h"

#include <sstream>

namespace workout {

std::string locationKey(int n) { return "location_" + std::to_string(n); }
std::string actionKey(int n) { return "action_" + std::to_string(n); }

namespace {

ActionRecord click(int frame, std::string object, std::string subject, int delay, bool transition) {
  ActionRecord a;
  a.type = "click";
  a.frame = frame;
  a.object = std::move(object);
  a.subject = std::move(subject);
  a.delay = delay;
  a.transition = transition;
  return a;
}

// The object field stays empty here, because actionField builds the "object" value of a key action
// from keys and combos instead.
ActionRecord key(int frame, std::vector<unsigned> keys, int combos) {
  ActionRecord a;
  a.type = "key";
  a.frame = frame;
  a.keys = std::move(keys);
  a.combos = combos;
  a.subject = "hero";
  a.delay = 1;
  a.transition = true;
  return a;
}

ActionRecord empty(int frame, int delay) {
  ActionRecord a;
  a.type = "empty";
  a.frame = frame;
  a.delay = delay;
  return a;
}

// Locations 1 to 3 share one shape: two clicks, an exercise, a click and a cut, a click, a
// second exercise, a click, and a frame that asks for nothing.
LocationRecord gymLocation(std::vector<unsigned> firstPair, std::vector<unsigned> secondPair, int combos) {
  // currentAction and totalActions keep their default 0; filling the map does not update the
  // count.
  LocationRecord l;
  l.actions[actionKey(1)] = click(1, "object_1", "", 0, true);
  l.actions[actionKey(2)] = click(2, "object_2", "", 0, true);
  l.actions[actionKey(3)] = key(3, std::move(firstPair), combos);
  l.actions[actionKey(4)] = click(4, "object_4", "subject_4", 2, false);
  l.actions[actionKey(5)] = click(5, "object_5", "", 0, true);
  l.actions[actionKey(6)] = key(6, std::move(secondPair), combos);
  l.actions[actionKey(7)] = click(7, "object_7", "subject_7", 2, true);
  l.actions[actionKey(8)] = empty(8, 1);
  return l;
}

constexpr unsigned kLeft = 37, kUp = 38, kRight = 39, kDown = 40;

// An empty path gives no parts, and a doubled dot gives an empty part. A trailing dot adds
// nothing, so "lastTime." splits just like "lastTime".
std::vector<std::string> split(const std::string& path) {
  std::vector<std::string> parts;
  std::stringstream in(path);
  std::string part;
  while (std::getline(in, part, '.')) parts.push_back(part);
  return parts;
}

engine::Value keyList(const std::vector<unsigned>& keys) {
  std::vector<engine::Value> out(keys.begin(), keys.end());
  return engine::Value(std::move(out));
}

std::optional<engine::Value> actionField(const ActionRecord& a, const std::string& field) {
  // An empty string becomes a default Value, which still counts as found; nullopt is kept for
  // field names that are not known.
  auto text = [](const std::string& s) { return s.empty() ? engine::Value() : engine::Value(s); };
  if (field == "type") return engine::Value(a.type);
  if (field == "frame") return engine::Value(a.frame);
  if (field == "object") {
    // A key action answers with a nested list, the codes and then the count: keys 38 and 40 with
    // 15 combos give [[38, 40], 15].
    if (a.isKeyPair()) return engine::Value(std::vector<engine::Value>{keyList(a.keys), engine::Value(a.combos)});
    return text(a.object);
  }
  if (field == "subject") return text(a.subject);
  if (field == "delay") return engine::Value(a.delay);
  if (field == "transition") return engine::Value(a.transition);
  if (field == "defaultCursor") return text(a.defaultCursor);
  if (field == "updatedCursor") return text(a.updatedCursor);
  // The callbacks can't be read as values, so the path only tells whether one is set.
  if (field == "beginActionFunc") return engine::Value(static_cast<bool>(a.beginActionFunc));
  if (field == "endActionFunc") return engine::Value(static_cast<bool>(a.endActionFunc));
  return std::nullopt;
}

}  // namespace

Information Information::initial() {
  Information info;
  info.locations[locationKey(1)] = gymLocation({kUp, kDown}, {kLeft, kRight}, 15);
  info.locations[locationKey(2)] = gymLocation({kUp, kDown}, {kLeft, kRight}, 20);
  info.locations[locationKey(3)] = gymLocation({kLeft, kRight}, {kLeft, kRight}, 25);
  LocationRecord lockers;
  lockers.actions[actionKey(1)] = empty(1, 2);
  info.locations[locationKey(4)] = lockers;
  // Each pair is totalDress, then currentDress, in the order the struct declares them.
  info.dress["dress"] = {11, 1};
  info.dress["headdress"] = {7, 1};
  info.dress["earrings"] = {7, 1};
  info.dress["shoes"] = {6, 1};
  return info;
}

std::optional<engine::Value> Information::read(const std::string& path) const {
  auto parts = split(path);
  if (parts.empty()) return std::nullopt;
  const std::string& head = parts[0];
  if (parts.size() == 1) {
    if (head == "timeBetweenComboKeys") return engine::Value(timeBetweenComboKeys);
    if (head == "currentLocation") return engine::Value(currentLocation);
    if (head == "totalLocations") return engine::Value(totalLocations);
    if (head == "counterKeys") return engine::Value(counterKeys);
    if (head == "counterComboKeys") return engine::Value(counterComboKeys);
    if (head == "lastTime") return engine::Value(lastTime);
    return std::nullopt;
  }
  if (head == "dress" && parts.size() == 3) {
    auto d = dress.find(parts[1]);
    if (d == dress.end()) return std::nullopt;
    if (parts[2] == "totalDress") return engine::Value(d->second.totalDress);
    if (parts[2] == "currentDress") return engine::Value(d->second.currentDress);
    return std::nullopt;
  }
  if (head != "locations") return std::nullopt;
  // parts[1] exists here, since paths of one part have already returned above.
  auto l = locations.find(parts[1]);
  if (l == locations.end() || parts.size() < 3) return std::nullopt;
  if (parts.size() == 3) {
    if (parts[2] == "currentAction") return engine::Value(l->second.currentAction);
    if (parts[2] == "totalActions") return engine::Value(l->second.totalActions);
    return std::nullopt;
  }
  // An action path needs exactly five parts, as in locations.location_1.actions.action_3.object;
  // stopping at the action itself gives nothing.
  if (parts[2] != "actions" || parts.size() != 5) return std::nullopt;
  auto a = l->second.actions.find(parts[3]);
  if (a == l->second.actions.end()) return std::nullopt;
  return actionField(a->second, parts[4]);
}

}  // namespace workout
