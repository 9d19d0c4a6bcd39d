#pragma once
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/inspect/Value.h"

namespace shopping {

// What the heroine wears of one category, and whether it is tried, bought or barred.
struct CategoryRecord {
  // The frame her part shows: 1 is her own look, k >= 2 the item category + "_" + k.
  unsigned currentObject = 1;
  // null: nothing tried; false: tried, not bought; true: bought, or barred by another category.
  std::optional<bool> buy;
  bool visibility = true;
  std::vector<std::string> objects;
};

using CategoryPtr = std::shared_ptr<CategoryRecord>;

// One shop: its categories in their order (a key may name the same record as another: the
// fringe follows the hair) and whether something was bought there.
struct LocationRecord {
  bool completed = false;
  std::vector<std::pair<std::string, CategoryPtr>> category;

  // The record under key, or null.
  CategoryPtr find(const std::string& key) const;
};

// The shopping table: the four shops, their categories and items, and the shop on screen.
struct ShoppingTable {
  std::optional<std::string> currentLocation;
  std::vector<std::pair<std::string, LocationRecord>> locations;

  // The table a new game starts with.
  static ShoppingTable initial();

  LocationRecord* location(const std::string& key);
  const LocationRecord* location(const std::string& key) const;
  // The record of a category key in whichever shop holds it (the fringe once it is named).
  CategoryPtr category(const std::string& key) const;

  // The bars one category's change puts on the others (the dress against top and bottom), and
  // the fringe named after the hair the first time the hair changes.
  void applyExclusions(const std::string& key);
  // Whether the shelf shows this item: it is off the shelf only while the heroine wears it.
  bool shelfShows(const std::string& itemName) const;

  // The value at a dotted path below the table ("currentLocation",
  // "locations.location_1.category.dress.buy"); nothing when the path leads nowhere.
  std::optional<engine::Value> valueAt(const std::string& path) const;
};

// The category of an item name ("dress_4" -> "dress") and its frame (4).
std::string categoryOfItem(const std::string& itemName);
unsigned frameOfItem(const std::string& itemName);
// The copy's class: the name with its first letter in upper case and the rest in lower case.
std::string copyClassOf(const std::string& itemName);

}  // namespace shopping
