/*
 * Brings the app up inside this process and runs script lines and expressions against it. open
 * works in a fixed order: settings, engine, classes, a check of the art, the root object, and last
 * the script driver, which needs both engine and root. run and read then share that driver's
 * probes and the same starting object, so they see the same state. scriptHeader writes the options
 * out as the first lines of a script.
 */
#include "tools/monkey/Session.h"

#include <sstream>

#include "app/ClassList.h"
#include "app/CommandLine.h"
#include "app/GameHost.h"
#include "app/Settings.h"
#include "app/Startup.h"
#include "demo/Demos.h"
#include "engine/Engine.h"
#include "engine/art/ArtLibrary.h"
#include "engine/display/Stage.h"
#include "shell/ShellClasses.h"
#include "shell/ads/AdCounts.h"

namespace monkey {

// error must not be null, since the failure paths write through it; gameMissing may be. An early
// return destroys the partly built Session, which works because resetting an empty pointer does
// nothing.
std::unique_ptr<Session> Session::open(const MonkeyOptions& options, std::string* error, bool* gameMissing) {
  app::CommandLine cmd;
  cmd.headless = true;
  cmd.seed = options.seed;
  cmd.overrides = options.settings;
  cmd.demo = options.demo;
  cmd.game = options.game;

  std::filesystem::path data = app::dataRoot();
  engine::Config config = app::defaultSettings();
  if (!app::loadConfiguration(cmd, data, config, error)) return nullptr;
  config.resolveRunDefaults(false);

  std::unique_ptr<Session> s(new Session);
  try {
    s->engine_ = std::make_unique<engine::Engine>(app::engineOptions(cmd, std::move(config), data, false));
  } catch (const std::exception& ex) {
    *error = ex.what();
    return nullptr;
  }
  engine::Engine& e = *s->engine_;
  app::applySettings(e);
  app::registerAllClasses(e.classes());
  // The classes have to be registered before this, as the art is validated against them. Only the
  // first problem is reported.
  if (auto problems = e.art().validate(e.classes()); !problems.empty()) {
    *error = "the art names classes that do not exist: " + problems.front();
    return nullptr;
  }
  std::ostringstream demoMessages;
  if (!cmd.game.empty()) {
    auto host = app::GameHost::create(e.context(), cmd.game);
    if (!host) {
      *error = "the game \"" + cmd.game + "\" is not in this build yet";
      if (gameMissing) *gameMissing = true;
      return nullptr;
    }
    // The host is what goes on the stage, while its script root is where paths start. For the
    // phone and the demos controller_ stays null and root_ serves as both.
    s->root_ = host;
    s->controller_ = host->scriptRoot();
  } else if (cmd.demo.empty()) {
    s->root_ = shell::createPhoneShell(e.context());
    s->phone_ = true;
  } else {
    s->root_ = demo::makeDemo(e, cmd.demo, demoMessages);
  }
  // A root that already has a parent keeps its place.
  if (s->root_ && !s->root_->parent()) e.stage().addChild(s->root_);
  s->driver_ = std::make_unique<engine::ScriptDriver>(e, s->controller_ ? s->controller_ : s->root_);
  shell::registerAdProbes(s->driver_->probes());
  return s;
}

// The driver and the roots were built on the engine, so the engine has to outlive them.
Session::~Session() {
  driver_.reset();
  controller_.reset();
  root_.reset();
  engine_.reset();
}

int Session::run(const std::string& line, std::string* message) {
  // Fresh streams for each call keep message to this line's errors; what the line prints to out is
  // dropped.
  std::istringstream in(line);
  std::ostringstream out, err;
  int status = driver_->run(in, out, err);
  if (message) *message = err.str();
  return status;
}

std::optional<engine::Value> Session::read(const std::string& expression) {
  // Parsed expressions are kept under their text, so repeated reads only evaluate again. A text
  // that does not parse is not stored.
  auto it = expressions_.find(expression);
  if (it == expressions_.end()) {
    std::string error;
    auto parsed = engine::ScriptExpr::parse(expression, &error);
    if (!parsed) return std::nullopt;
    it = expressions_.emplace(expression, *parsed).first;
  }
  engine::ScriptContext context{*engine_, controller_ ? controller_ : root_, driver_->probes()};
  auto result = it->second.evaluate(context);
  if (result.status != engine::ScriptExpr::Result::Status::Ok) return std::nullopt;
  return result.value;
}

std::vector<std::string> scriptHeader(const MonkeyOptions& options) {
  std::vector<std::string> lines;
  // This has to stay the first line, because replayAll looks for the arguments in lines[0] alone.
  if (!options.game.empty()) lines.push_back("# args: --game " + options.game);
  lines.push_back("# A monkey run: replay it with  toyphone --script THIS_FILE");
  lines.push_back("seed " + std::to_string(options.seed));
  if (!options.demo.empty()) lines.push_back("demo " + options.demo);
  for (const auto& s : options.settings) lines.push_back("set " + s);
  return lines;
}

}  // namespace monkey
