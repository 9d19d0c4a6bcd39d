#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/inspect/Value.h"

namespace workout {

// One step of a location: which frame of the screen it shows, what the player does there and
// how the game passes on.
struct ActionRecord {
  std::string type;  // "click", "key" or "empty" (anything else acts like "empty")
  int frame = 1;
  std::string object;          // "click": the path of the clip to click
  std::vector<unsigned> keys;  // "key": the codes of one combo, in order ...
  int combos = 0;              // ... and how many combos are required
  std::string subject;         // the path of the clip that reacts, or empty
  int delay = 0;               // whole seconds before the next action (or the next button)
  bool transition = false;
  std::string defaultCursor = "default";
  std::string updatedCursor;
  std::function<void()> beginActionFunc;
  std::function<void()> endActionFunc;

  bool isKeyPair() const { return type == "key"; }
};

struct LocationRecord {
  int currentAction = 0;
  int totalActions = 0;
  std::map<std::string, ActionRecord> actions;  // "action_1", "action_2", ...
};

struct DressRecord {
  int totalDress = 0;
  int currentDress = 1;
};

// The game's table: the locations with their actions, the counters of the one being played
// and the wardrobe's choices. Fields that start empty read as 0 until the game sets them.
struct Information {
  double timeBetweenComboKeys = 0.5;
  int currentLocation = 0;
  int totalLocations = 0;
  int counterKeys = 0;
  int counterComboKeys = 0;
  double lastTime = 0;
  std::map<std::string, LocationRecord> locations;  // "location_1" ... "location_4"
  std::map<std::string, DressRecord> dress;         // "dress", "headdress", "earrings", "shoes"

  // The table as the game starts with it.
  static Information initial();

  // The value a dotted path names ("currentLocation", "locations.location_1.actions.action_3.
  // object", "dress.shoes.currentDress"); nothing when it leads nowhere.
  std::optional<engine::Value> read(const std::string& path) const;
};

std::string locationKey(int n);
std::string actionKey(int n);

}  // namespace workout
