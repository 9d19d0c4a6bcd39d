#include "app/App.h"

#include <memory>
#include <ostream>
#include <stdexcept>

#include "app/ClassList.h"
#include "app/CommandLine.h"
#include "app/Demo.h"
#include "app/GameHost.h"
#include "app/Headless.h"
#include "app/ScriptStartup.h"
#include "app/Settings.h"
#include "app/Startup.h"
#include "app/Window.h"
#include "engine/Engine.h"
#include "engine/art/ArtLibrary.h"
#include "engine/device/Config.h"
#include "shell/ShellClasses.h"
#include "shell/ads/AdSettings.h"

namespace app {

int runApp(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  ParseResult parsed = parseCommandLine(args);
  if (!parsed.ok()) {
    err << "toyphone: " << parsed.error << "\n";
    return 2;
  }
  if (parsed.options.help) {
    out << usage("toyphone");
    return 0;
  }
  // A script's start-up directives count as options given before the command line's own.
  ScriptStart start;
  std::string why;
  if (!readScriptStart(parsed.options, start, &why)) {
    err << "toyphone: " << why << "\n";
    return 2;
  }
  const CommandLine& cmd = start.options;

  std::filesystem::path data = dataRoot();
  engine::Config config = defaultSettings();
  if (!loadConfiguration(cmd, data, config, &why)) {
    err << "toyphone: " << why << "\n";
    return 2;
  }

  bool window = !cmd.headless;
  std::unique_ptr<engine::Engine> engine;
  try {
    engine = std::make_unique<engine::Engine>(engineOptions(cmd, std::move(config), data, window));
  } catch (const std::exception& e) {
    err << "toyphone: " << e.what() << "\n";
    return 1;
  }
  applySettings(*engine);
  shell::resolveAdDisplay(engine->config(), !window);
  // Code classes take over the art symbols of their names; then every placed name must resolve.
  registerAllClasses(engine->classes());
  if (auto problems = engine->art().validate(engine->classes()); !problems.empty()) {
    err << "toyphone: the art names classes that do not exist:\n";
    for (const auto& p : problems) err << "  " << p << "\n";
    return 1;
  }
  std::shared_ptr<engine::DisplayObject> root, controller;
  if (!cmd.game.empty()) {
    auto host = GameHost::create(engine->context(), cmd.game);
    if (!host) {
      err << "toyphone: the game \"" << cmd.game << "\" is not in this build yet\n";
      return 2;
    }
    root = host;
    controller = host->controller();
  } else if (cmd.demo.empty()) {
    // Without its art the phone would be a blank white stage: say what is missing instead.
    if (!engine->art().hasSymbol("PhoneShell")) {
      std::filesystem::path art = engine->options().artRoot;
      err << "toyphone: the art " << (art.empty() ? "folder " + (data / "art").string() + " is missing"
                                                  : "in " + art.string() + " has no symbol PhoneShell")
          << ", which the phone needs (set TOYPHONE_DATA to a folder whose art/ holds the phone)\n";
      return 2;
    }
    root = shell::createPhoneShell(engine->context());
  } else {
    root = makeDemo(*engine, cmd.demo, err);
  }

  std::vector<std::string> header = recordingHeader(*engine, cmd);
  if (!window) return runHeadless(*engine, root, cmd, header, start.readAhead, out, err, controller);
  WindowOptions options;
  options.fullscreen = cmd.fullscreen.value_or(false);
  options.recordFile = cmd.record;
  options.recordingHeader = header;
  return runWindow(*engine, root, options, err);
}

}  // namespace app
