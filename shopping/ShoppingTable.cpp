/*
 * Holds the rules of the shopping table: what each shop starts with, how trying on one piece of
 * clothing bars another, and which items stay on the shelf. Item names such as "dress_4" tie it
 * together, since the part before the underscore finds the category and the number is compared
 * with the frame being worn. Lookups walk small ordered lists and hand back the live records, so a
 * change made through one is a change to the table. Dotted paths give a read-only view of the same
 * data.
 */
#include "shopping/ShoppingTable.h"

#include <cctype>

namespace shopping {

namespace {

CategoryPtr makeCategory(const std::string& key, const std::vector<unsigned>& frames, bool visible) {
  auto c = std::make_shared<CategoryRecord>();
  c->visibility = visible;
  // Key "dress" with frame 2 gives the item name "dress_2".
  for (unsigned k : frames) c->objects.push_back(key + "_" + std::to_string(k));
  return c;
}

std::vector<unsigned> range(unsigned from, unsigned to) {
  std::vector<unsigned> out;
  // Both ends are included: range(2, 6) gives 2, 3, 4, 5, 6.
  for (unsigned k = from; k <= to; ++k) out.push_back(k);
  return out;
}

// An unset state becomes an empty value, which keeps "nothing tried" apart from false.
engine::Value buyValue(const std::optional<bool>& buy) { return buy ? engine::Value(*buy) : engine::Value(); }

std::vector<std::string> split(const std::string& path) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    size_t dot = path.find('.', start);
    // On the last part dot is npos, and the huge length simply takes the rest of the string. An
    // empty path gives one empty part.
    parts.push_back(path.substr(start, dot - start));
    if (dot == std::string::npos) return parts;
    start = dot + 1;
  }
}

std::optional<engine::Value> categoryValue(const CategoryRecord& c, const std::vector<std::string>& p, size_t i) {
  if (i == p.size()) return std::nullopt;
  // The field name must be the last part of the path; anything after it leads nowhere.
  if (i + 1 != p.size()) return std::nullopt;
  const std::string& f = p[i];
  if (f == "currentObject") return engine::Value(c.currentObject);
  if (f == "buy") return buyValue(c.buy);
  if (f == "visibility") return engine::Value(c.visibility);
  if (f == "objects") {
    std::vector<engine::Value> names(c.objects.begin(), c.objects.end());
    return engine::Value(std::move(names));
  }
  return std::nullopt;
}

}  // namespace

CategoryPtr LocationRecord::find(const std::string& key) const {
  for (const auto& [k, c] : category)
    if (k == key) return c;
  return nullptr;
}

ShoppingTable ShoppingTable::initial() {
  ShoppingTable t;
  LocationRecord l1, l2, l3, l4;
  // Item frames begin at 2 because frame 1 is her own look. The dress starts visible and top and
  // bottom hidden, as the two outfits exclude each other.
  l1.category = {{"dress", makeCategory("dress", range(2, 8), true)},
                 {"top", makeCategory("top", range(2, 7), false)},
                 {"bottom", makeCategory("bottom", range(2, 7), false)}};
  l2.category = {{"shoes", makeCategory("shoes", range(2, 16), true)}};
  l3.category = {
      {"bracelet", makeCategory("bracelet", range(2, 6), true)}, {"beads", makeCategory("beads", range(2, 8), true)},
      {"earrings", makeCategory("earrings", range(2, 8), true)}, {"hat", makeCategory("hat", range(2, 6), true)},
      {"bag", makeCategory("bag", {2, 4, 5, 6, 7, 8}, true)},  // there is no bag 3
      {"glasses", makeCategory("glasses", range(2, 6), true)}};
  l4.category = {{"hair", makeCategory("hair", range(2, 11), true)}};
  t.locations = {{"location_1", l1}, {"location_2", l2}, {"location_3", l3}, {"location_4", l4}};
  return t;
}

// The pointer goes into the vector, so it is good only until locations is added to or replaced.
LocationRecord* ShoppingTable::location(const std::string& key) {
  for (auto& [k, l] : locations)
    if (k == key) return &l;
  return nullptr;
}

const LocationRecord* ShoppingTable::location(const std::string& key) const {
  for (const auto& [k, l] : locations)
    if (k == key) return &l;
  return nullptr;
}

CategoryPtr ShoppingTable::category(const std::string& key) const {
  for (const auto& [k, l] : locations)
    if (auto c = l.find(key)) return c;
  return nullptr;
}

// Call it after the category's own record has changed, because it reads the new buy state to
// decide what happens to the others.
void ShoppingTable::applyExclusions(const std::string& key) {
  if (key == "hair") {
    LocationRecord* l4 = location("location_4");
    // Both keys share one record, so whatever the hair does the fringe does too. The check keeps
    // later hair changes from adding the key again.
    if (l4 && !l4->find("fringe")) l4->category.emplace_back("fringe", l4->find("hair"));
    return;
  }
  LocationRecord* l1 = location("location_1");
  if (!l1) return;
  auto dress = l1->find("dress"), top = l1->find("top"), bottom = l1->find("bottom");
  auto self = l1->find(key);
  // A category already bought or barred changes nothing here. An unset buy does not equal true, so
  // taking an item off passes.
  if (!dress || !top || !bottom || !self || self->buy == true) return;
  const bool tried = self->buy.has_value();  // false: an item tried on; null: taken off
  if (key == "dress") {
    dress->visibility = true;
    if (!tried) dress->currentObject = 1;
    // Trying a dress bars top and bottom by marking them true; taking it off clears them to null.
    // Both stay hidden either way.
    top->buy = tried ? std::optional<bool>(true) : std::nullopt;
    bottom->buy = top->buy;
    top->visibility = false;
    bottom->visibility = false;
  } else if (key == "top" || key == "bottom") {
    auto partner = key == "top" ? bottom : top;
    // Trying a top shows the bottom as well and bars the dress, and the reverse holds for a
    // bottom. Taking one off puts that part back to frame 1.
    if (tried) {
      partner->visibility = true;
      dress->buy = true;
    } else {
      self->visibility = true;
      self->currentObject = 1;
    }
    dress->visibility = false;
  }
}

bool ShoppingTable::shelfShows(const std::string& itemName) const {
  auto c = category(categoryOfItem(itemName));
  // An item of an unknown category counts as on the shelf. With dress frame 4 worn and visible,
  // "dress_4" is off the shelf and "dress_5" is on it.
  if (!c) return true;
  // A hidden part (a barred dress) keeps its frame but is not worn: its item is on the shelf.
  return !(c->visibility && c->currentObject == frameOfItem(itemName) && c->currentObject != 1);
}

std::optional<engine::Value> ShoppingTable::valueAt(const std::string& path) const {
  auto p = split(path);
  // With no shop on screen this gives an empty value, not nullopt: the path exists but holds
  // nothing.
  if (p.size() == 1 && p[0] == "currentLocation")
    return currentLocation ? engine::Value(*currentLocation) : engine::Value();
  if (p.size() < 3 || p[0] != "locations") return std::nullopt;
  const LocationRecord* l = location(p[1]);
  if (!l) return std::nullopt;
  if (p.size() == 3 && p[2] == "completed") return engine::Value(l->completed);
  if (p[2] != "category") return std::nullopt;
  if (p.size() == 3) {
    std::vector<engine::Value> keys;
    for (const auto& [k, c] : l->category) keys.emplace_back(k);
    // A path that stops at "category" lists the keys in shop order, the fringe included once it is
    // named.
    return engine::Value(std::move(keys));
  }
  auto c = l->find(p[3]);
  if (!c) return std::nullopt;
  return categoryValue(*c, p, 4);
}

// Without an underscore the whole name is the category.
std::string categoryOfItem(const std::string& itemName) { return itemName.substr(0, itemName.find('_')); }

unsigned frameOfItem(const std::string& itemName) {
  size_t at = itemName.find('_');
  if (at == std::string::npos) return 0;
  try {
    // stoul throws when no digits follow the underscore or the number is too large, and both cases
    // end as 0, like a name with no underscore.
    return static_cast<unsigned>(std::stoul(itemName.substr(at + 1)));
  } catch (...) {
    return 0;
  }
}

std::string copyClassOf(const std::string& itemName) {
  std::string out = itemName;
  // "dress_4" becomes "Dress_4". The cast to unsigned char is needed because tolower and toupper
  // are undefined for negative values.
  for (auto& ch : out) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  if (!out.empty()) out[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[0])));
  return out;
}

}  // namespace shopping
