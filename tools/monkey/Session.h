#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/driver/ScriptDriver.h"
#include "engine/driver/ScriptExpr.h"
#include "tools/monkey/MonkeyOptions.h"

namespace engine {
class Engine;
class DisplayObject;
}  // namespace engine

namespace monkey {

// The app built as `toyphone --script` builds it for these options (the phone, a demo or one
// game, headless on the virtual clock), with a script driver to run lines on it. Members go in
// the app's own order: the driver first, then the roots, then the engine.
class Session {
 public:
  // Null, with *error saying why, when the app cannot start (a bad setting, a game not in this
  // build yet: then *gameMissing is set).
  static std::unique_ptr<Session> open(const MonkeyOptions& options, std::string* error, bool* gameMissing = nullptr);
  ~Session();

  // Runs one script line; the driver's status (0 ran and held, 1 an expect failed, 2 cannot
  // run), with what it wrote to its error stream in *message.
  int run(const std::string& line, std::string* message = nullptr);
  // Reads an expression as print does; its value when it can be read now.
  std::optional<engine::Value> read(const std::string& expression);

  engine::Engine& engine() { return *engine_; }
  engine::ScriptDriver& driver() { return *driver_; }
  // Where script paths start: the phone, the demo, or the hosted game's root controller.
  std::shared_ptr<engine::DisplayObject> root() const { return controller_ ? controller_ : root_; }
  // The phone itself (false under --demo or --game).
  bool isPhone() const { return phone_; }

 private:
  Session() = default;

  std::unique_ptr<engine::Engine> engine_;
  std::shared_ptr<engine::DisplayObject> root_, controller_;
  std::unique_ptr<engine::ScriptDriver> driver_;
  std::map<std::string, engine::ScriptExpr> expressions_;
  bool phone_ = false;
};

// The lines a reproducer of these options starts with: the app's arguments that a script
// cannot carry (--game) as a first "# args:" line, then seed, demo and every --set.
std::vector<std::string> scriptHeader(const MonkeyOptions& options);

}  // namespace monkey
