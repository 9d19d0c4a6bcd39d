/*
 * Runs a short script against a root object that publishes its state by name, and checks both the
 * values read and the message for an unknown name. The driver asks the root through `stateField`,
 * which looks the name up in a static table; each row has a reader and, for a tree, a second
 * function that resolves the rest of a dotted name.
 */
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

#include "engine/Engine.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/driver/ScriptDriver.h"
#include "engine/inspect/FieldTable.h"
#include "engine/inspect/Inspectable.h"

using namespace engine;

namespace {
// A root with a plain field, a shared one under a qualified name and a tree of records.
struct Game : Sprite, Inspectable {
  static inline int levelId = 3;
  int count = 7;
  std::map<std::string, std::map<std::string, int>> records{{"location_1", {{"buy", 1}}}};

  // Built once, on the first call, and shared by every `Game`: the readers capture nothing and get
  // the object as an argument.
  static const FieldTable<Game>& fields() {
    static const FieldTable<Game> table = {
        {"count", [](const Game& g) { return Value(g.count); }, {}},
        {"Game.levelId", [](const Game&) { return Value(levelId); }, {}},
        {"records", [](const Game&) { return Value(); },
         [](const Game& g, const std::string& rest) -> std::optional<Value> {
           // For "location_1.buy" the dot is at 10, giving record "location_1" and field "buy".
           // Without a dot there is no field to read, so the result is empty.
           size_t dot = rest.find('.');
           auto r = g.records.find(rest.substr(0, dot));
           if (r == g.records.end() || dot == std::string::npos) return std::nullopt;
           auto f = r->second.find(rest.substr(dot + 1));
           if (f == r->second.end()) return std::nullopt;
           return Value(f->second);
         }},
    };
    return table;
  }
  std::optional<Value> stateField(const std::string& name) const override { return fields().read(*this, name); }
  std::vector<std::string> stateFieldNames() const override { return fields().names(); }
};
}  // namespace

TEST(FieldTableTest, ScriptsReadPlainQualifiedAndTreeFieldsByName) {
  Engine engine;
  auto game = std::make_shared<Game>();
  engine.stage().addChild(game);
  ScriptDriver driver(engine, game);
  std::istringstream script(
      "expect $count == 7\nexpect $Game.levelId == 3\nexpect $records.location_1.buy == 1\n"
      "print $records.location_2.buy\n");
  std::ostringstream out, err;
  // The first three lines pass; the fourth asks for a record that does not exist, which ends the
  // run as broken.
  EXPECT_EQ(driver.run(script, out, err), ScriptDriver::kBroken);
  EXPECT_EQ(err.str(),
            "line 4: the root controller has no field $records.location_2.buy (fields: $count, $Game.levelId, "
            "$records)\n");
  EXPECT_EQ(Game::fields().names(), (std::vector<std::string>{"count", "Game.levelId", "records"}));
}
