#include "app/App.h"

#include <ctime>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>

#include "app/ClassList.h"
#include "app/CommandLine.h"
#include "app/GameHost.h"
#include "app/Headless.h"
#include "app/Language.h"
#include "app/ParentMessages.h"
#include "app/ScriptStartup.h"
#include "app/Settings.h"
#include "app/SingleInstance.h"
#include "app/Startup.h"
#include "app/Window.h"
#include "app/WindowDisplay.h"
#include "demo/Demos.h"
#include "engine/Engine.h"
#include "engine/art/ArtLibrary.h"
#include "engine/device/Config.h"
#include "engine/device/LocalStore.h"
#include "engine/display/MovieClip.h"
#include "engine/inspect/Probes.h"
#include "engine/sound/VoicePlayer.h"
#include "engine/text/Catalogue.h"
#include "parent/ParentCorner.h"
#include "promo/LinkGuard.h"
#include "shell/ShellClasses.h"
#include "shell/ads/AdCounts.h"

#ifndef TOYPHONE_VERSION
// This must be a string literal, because the version output joins it to its neighbours by literal
// concatenation.
#define TOYPHONE_VERSION "0"
#endif

namespace app {

namespace {

// Today's date on this computer's own calendar, for the day's play time.
std::string localDate() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[16];
  std::strftime(text, sizeof text, "%Y-%m-%d", &local);
  return text;
}

// Everything after the command line: the configuration, the engine, the phone and the run.
int runConfigured(const ScriptStart& start, std::ostream& out, std::ostream& err, ParentMessages* messages);
}  // namespace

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
  if (parsed.options.version) {
    out << "toyphone " TOYPHONE_VERSION "\n";
    return 0;
  }
  // A script's start-up directives count as options given before the command line's own.
  ScriptStart start;
  std::string why;
  if (!readScriptStart(parsed.options, start, &why)) {
    err << "toyphone: " << why << "\n";
    return 2;
  }
  if (start.options.replay && start.options.headless) {
    err << "toyphone: --replay plays in the window: it does not go with --headless, --screenshot or "
           "--check-damage (use --script for those)\n";
    return 2;
  }
  // A replay is set up as a script is, and says what it says where a script does.
  if (start.options.headless || start.options.replay) return runConfigured(start, out, err, nullptr);
  // In the window a grown-up may see no terminal: what the run says goes to a log as well, to a
  // notice on screen, and, when the phone does not start, to a message box.
  ParentMessages messages(err, messageLogFile());
  int status = runConfigured(start, out, messages.stream(), &messages);
  if (status != 0 && !messages.said().empty()) showMessageBox(messages.said());
  return status;
}

namespace {

// The parent's corner: settings changed from it go to the user's own file (the last of the
// household's), and the day's play time runs on the phone's clock: the computer's calendar in
// the window, a virtual one headless, so that scripts see the same days anywhere.
parent::ParentCorner::Options cornerOptions(engine::Engine& engine, const CommandLine& cmd,
                                            const std::shared_ptr<engine::DisplayObject>& root, bool window) {
  parent::ParentCorner::Options o;
  o.window = window;
  o.phone = std::dynamic_pointer_cast<engine::MovieClip>(root);
  o.version = TOYPHONE_VERSION;
  auto household = householdConfigFiles();
  if (std::string file = engine.config().getString("parent.settings_file"); !file.empty())
    o.settingsFile = file;
  else if (window && household.size() > 1)
    o.settingsFile = household.back();
  o.fixed = fixedSettings(cmd, window ? household : std::vector<std::filesystem::path>{});
  engine::Engine* e = &engine;
  if (window)
    o.today = localDate;
  else
    o.today = [e] { return parent::PlayTime::virtualDate(e->clock().nowMicros() / 1000); };
  return o;
}

int runConfigured(const ScriptStart& start, std::ostream& out, std::ostream& err, ParentMessages* messages) {
  const CommandLine& cmd = start.options;
  std::string why;

  // A household's own files set up the phone in the window; headless runs keep to the defaults
  // so that scripts replay exactly on any machine, and so does a script replayed in the window.
  bool window = !cmd.headless && !cmd.replay;
  std::filesystem::path data = dataRoot();
  engine::Config config = defaultSettings();
  if (!loadConfiguration(cmd, data, config, &why,
                         window ? householdConfigFiles() : std::vector<std::filesystem::path>{})) {
    err << "toyphone: " << why << "\n";
    return 2;
  }
  config.resolveRunDefaults(window);
  std::optional<SingleInstance> lock;
  if (window && config.getBool("lockfile")) {
    lock.emplace(engine::LocalStore::defaultDirectory() / "toyphone.lock");
    switch (lock->acquire(&why)) {
      case SingleInstance::Outcome::AlreadyRunning:
        out << "toyphone: the phone is running already; it has been brought to the front\n";
        return 0;
      case SingleInstance::Outcome::Failed: err << "toyphone: " << why << " (running without it)\n"; break;
      case SingleInstance::Outcome::First: break;
    }
  }

  // The window's display connects while the engine loads.
  std::shared_ptr<WindowDisplay> display = window ? std::make_shared<WindowDisplay>() : nullptr;
  std::unique_ptr<engine::Engine> engine;
  std::string languageCode = "en";
  try {
    RunLanguage language = resolveLanguage(config.getString("language"), catalogueRoot(data), std::getenv);
    if (!language.note.empty()) err << "toyphone: " << language.note << "\n";
    engine::EngineOptions options = engineOptions(cmd, std::move(config), data, window);
    options.catalogue = std::move(language.catalogue);
    languageCode = language.code;
    // The pictures with words are drawn per language at build time, beside the sounds.
    if (languageCode != "en") {
      options.artLanguage = languageCode;
      options.languageArtRoot = options.soundRoot.parent_path() / "art";
    }
    engine = std::make_unique<engine::Engine>(std::move(options));
  } catch (const std::exception& e) {
    err << "toyphone: " << e.what() << "\n";
    return 1;
  }
  applySettings(*engine);
  engine->voices().setLanguage(languageCode);
  // The adverts' counts live as long as the process; each run counts (and picks) its own, so
  // that a replay in the same process shows the adverts its recording did.
  shell::resetAdCounts();
  // Code classes take over the art symbols of their names; then every placed name must resolve.
  registerAllClasses(engine->classes());
  std::shared_ptr<promo::GrownUpGate> gate = promo::guardLinks(engine->context());
  if (auto problems = engine->art().validate(engine->classes()); !problems.empty()) {
    err << "toyphone: the art names classes that do not exist:\n";
    for (const auto& p : problems) err << "  " << p << "\n";
    return 1;
  }
  std::shared_ptr<engine::DisplayObject> root, controller;
  std::shared_ptr<GameHost> hosted;
  if (!cmd.game.empty()) {
    auto host = GameHost::create(engine->context(), cmd.game);
    if (!host) {
      err << "toyphone: the game \"" << cmd.game << "\" is not in this build yet\n";
      return 2;
    }
    root = host;
    controller = host->scriptRoot();
    hosted = host;
  } else if (cmd.demo.empty()) {
    // Without its art the phone would be a blank white stage: say what is missing instead.
    if (!engine->art().hasSymbol("PhoneShell")) {
      std::filesystem::path art = engine->options().artRoot;
      err << "toyphone: the art "
          << (art.empty() ? "folder " + (data / "art").string() + " is missing"
                          : "in " + art.string() + " has no symbol PhoneShell")
          << ", which the phone needs (set TOYPHONE_DATA to a folder whose art/ holds the phone)\n";
      return 2;
    }
    root = shell::createPhoneShell(engine->context());
  } else {
    root = demo::makeDemo(*engine, cmd.demo, err);
  }

  std::optional<parent::ParentCorner> corner;
  if (cmd.game.empty() && cmd.demo.empty()) {
    corner.emplace(engine->context(), engine->config(), gate, cornerOptions(*engine, cmd, root, window));
    corner->start();
  }

  std::vector<std::string> header = recordingHeader(*engine, cmd);
  // A parent leaves a locked window by answering the same gate that guards the links out; a
  // replay of the window's session asks it at the same moment.
  ParentGate parentGate;
  if (gate && engine->config().getBool("links.gate"))
    parentGate = [gate](std::function<void()> leave) { gate->ask(std::move(leave)); };
  auto probes = [&corner](engine::Probes& p) {
    if (corner) corner->registerProbes(p);
  };
  if (!window && !cmd.replay)
    return runHeadless(*engine, root, cmd, header, start.readAhead, out, err, controller, parentGate, probes);
  const engine::Config& settings = engine->config();
  WindowOptions options;
  options.title = engine->catalogue().tr("window.title", "toyphone");
  if (cmd.replay) {
    // The script runs as it runs headless; the window shows its frames and keeps the frame log.
    options.turnWindow = settings.getBool("view.turn_window");
    options.frameLog = cmd.frameLog;
    options.controller = controller;
    options.replay = [&] {
      CommandLine played = cmd;
      played.frameLog.clear();
      return runHeadless(*engine, root, played, header, start.readAhead, out, err, controller, parentGate, probes);
    };
    return runWindow(*engine, root, options, err);
  }
  options.kiosk = settings.getBool("kiosk");
  options.noquit = settings.getBool("noquit");
  options.fullscreen = cmd.fullscreen.value_or(false) || options.kiosk;
  options.exitHoldMs = settings.getInt("kiosk.exit_hold_seconds") * 1000;
  options.turnWindow = settings.getBool("view.turn_window");
  if (lock) options.frontRequested = &SingleInstance::takeFrontRequest;
  options.parentGate = parentGate;
  options.recordFile = cmd.record;
  options.recordingHeader = header;
  options.frameLog = cmd.frameLog;
  options.controller = controller;
  options.display = display;
  if (messages) options.takeMessages = [messages] { return messages->takeNew(); };
  if (hosted) options.leaveRequested = [hosted] { return hosted->leaveRequested(); };
  return runWindow(*engine, root, options, err);
}

}  // namespace

}  // namespace app
