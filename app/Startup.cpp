/*
 * Turns the command line, the environment and the folders on disk into the settings and engine
 * options of a run. The folder from dataRoot serves both loadConfiguration, which layers the
 * settings, and engineOptions, which takes the filled config over and adds paths, seed and store.
 * applySettings then reads that config back from the engine, so it needs one already built.
 * loadConfiguration and fixedSettings must be given the same household list, or the settings
 * reported as fixed would not match those loaded.
 */
#include "app/Startup.h"

#include <cstdlib>
#include <random>

#include "app/Settings.h"
#include "engine/device/Config.h"
#include "engine/device/Device.h"
#include "engine/device/LocalStore.h"
#include "engine/sound/SoundMixer.h"
#include "engine/sound/VoicePlayer.h"

#ifndef TOYPHONE_SOURCE_DIR
// A relative fallback, resolved against the working directory; the build normally overrides it by
// defining the macro.
#define TOYPHONE_SOURCE_DIR "."
#endif
#ifndef TOYPHONE_SOUND_DIR
#define TOYPHONE_SOUND_DIR "sounds"
#endif
#ifndef TOYPHONE_DATA_FROM_BIN
// Relative to the program's own folder, not to the working directory.
#define TOYPHONE_DATA_FROM_BIN "../share/toyphone"
#endif

namespace app {

namespace {

// The installed data beside the running program: <prefix>/bin/toyphone finds <prefix>/share/toyphone,
// wherever the prefix was moved to.
std::filesystem::path installedDataRoot() {
  // Every failure gives an empty path, which dataRoot takes as "not installed"; that includes
  // systems without /proc.
  std::error_code ec;
  std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  // Normalised as text only: /opt/toy/bin/toyphone gives /opt/toy/share/toyphone.
  std::filesystem::path data = (program.parent_path() / TOYPHONE_DATA_FROM_BIN).lexically_normal();
  // The folder counts only if the configuration file is in it, so a program run from a build tree
  // falls through to the source tree.
  if (!std::filesystem::is_regular_file(engine::Config::defaultFile(data), ec)) return {};
  return data;
}

}  // namespace

bool isDesktopSystem(const std::string& systemMaker) {
  return systemMaker == "Linux" || systemMaker == "Windows" || systemMaker == "Mac OS X";
}

std::filesystem::path dataRoot() {
  // An empty variable counts as unset. A set one is not checked here: a wrong folder surfaces when
  // loadConfiguration cannot load its file.
  if (const char* env = std::getenv("TOYPHONE_DATA"); env && *env) return env;
  if (auto installed = installedDataRoot(); !installed.empty()) return installed;
  return TOYPHONE_SOURCE_DIR;
}

std::filesystem::path soundRoot(const std::filesystem::path& data) {
  std::error_code ec;
  if (std::filesystem::is_directory(data / "sounds", ec)) return data / "sounds";
  return TOYPHONE_SOUND_DIR;
}

// The system's file is always first and a user's file, if there is one, last; fixedSettings relies
// on these positions. With neither variable usable the list has one entry.
std::vector<std::filesystem::path> householdConfigFiles() {
  std::vector<std::filesystem::path> files{"/etc/toyphone/toyphone.conf"};
  // XDG says a relative XDG_CONFIG_HOME is invalid and must be ignored.
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  const char* home = std::getenv("HOME");
  if (xdg && *xdg && std::filesystem::path(xdg).is_absolute())
    files.push_back(std::filesystem::path(xdg) / "toyphone" / "toyphone.conf");
  else if (home && *home)
    files.push_back(std::filesystem::path(home) / ".config" / "toyphone" / "toyphone.conf");
  return files;
}

// Stops at the first failure and leaves config partly filled, so a caller must not go on with it
// after false. error may be null.
bool loadConfiguration(const CommandLine& cmd, const std::filesystem::path& data, engine::Config& config,
                       std::string* error, const std::vector<std::filesystem::path>& household) {
  std::string why;
  auto file = engine::Config::defaultFile(data);
  if (!config.loadFile(file, &why)) {
    std::error_code ec;
    // The hint is added only when the file is missing; a file that is there but faulty keeps its
    // own message.
    if (!std::filesystem::exists(file, ec)) why += " (set TOYPHONE_DATA to the folder that holds config/ and art/)";
    if (error) *error = why;
    return false;
  }
  for (const auto& file : household) {
    std::error_code ec;
    // A household file may be absent, but one that exists and fails to load stops the start.
    if (!std::filesystem::exists(file, ec)) continue;
    if (!config.loadFile(file, &why)) {
      if (error) *error = why;
      return false;
    }
  }
  for (const auto& extra : cmd.configFiles) {
    if (!config.loadFile(extra, &why)) {
      if (error) *error = why;
      return false;
    }
  }
  for (const auto& setting : cmd.overrides) {
    if (!config.applyOverride(setting, &why)) {
      if (error) *error = why;
      return false;
    }
  }
  // Only a switch that was given writes its key, so an absent one leaves the value from the files
  // and --set.
  if (cmd.mute) config.set("sound.muted", "true");
  if (!cmd.language.empty()) config.set("language", cmd.language);
  if (cmd.kiosk) config.set("kiosk", "true");
  if (cmd.noquit) config.set("noquit", "true");
  // Three states: not given leaves the setting alone, while given as true or false writes that
  // value.
  if (cmd.lockfile) config.set("lockfile", *cmd.lockfile ? "true" : "false");
  return true;
}

// Mirrors the layers of loadConfiguration: a switch added there needs its key added here, or the
// parent's screen would not count it as fixed.
parent::FixedSettings fixedSettings(const CommandLine& cmd, const std::vector<std::filesystem::path>& household) {
  parent::SettingSources sources;
  if (!household.empty()) sources.systemFile = household.front();
  // With a single entry front and back are the same file, which must not pass for the user's as
  // well.
  if (household.size() > 1) sources.userFile = household.back();
  sources.startFiles.assign(cmd.configFiles.begin(), cmd.configFiles.end());
  sources.overrides = cmd.overrides;
  if (cmd.mute) sources.switches.push_back("sound.muted");
  if (!cmd.language.empty()) sources.switches.push_back("language");
  if (cmd.kiosk) sources.switches.push_back("kiosk");
  if (cmd.noquit) sources.switches.push_back("noquit");
  if (cmd.lockfile) sources.switches.push_back("lockfile");
  return parent::fixedSettings(sources, settingsSchema());
}

engine::EngineOptions engineOptions(const CommandLine& cmd, engine::Config config, const std::filesystem::path& data,
                                    bool window) {
  engine::EngineOptions o;
  // A data folder without art (a bare configuration) runs with the scene drawn in code.
  std::error_code ec;
  if (std::filesystem::is_directory(data / "art", ec)) o.artRoot = data / "art";
  // Set before voiceRoot, which is derived from it: /opt/toy/sounds gives /opt/toy/voices.
  o.soundRoot = soundRoot(data);
  // The spoken lines are built beside the sounds.
  o.voiceRoot = o.soundRoot.parent_path() / "voices";
  // Tests whether a seed was given, not its value, so --seed 0 is honoured.
  if (cmd.seed)
    o.seed = *cmd.seed;
  else if (window)
    o.seed = std::random_device{}();  // a window run plays differently each time; headless repeats
  else
    o.seed = 1;
  // A directory set by name holds in headless runs too; otherwise a headless run leaves storeRoot
  // untouched.
  if (std::string dir = config.getString("store.directory"); !dir.empty())
    o.storeRoot = dir;
  else if (window)
    o.storeRoot = engine::LocalStore::defaultDirectory();
  // A window on a desktop reports a desktop, so the rate prompt opens a page the desktop's
  // browser can show; headless runs report the system as the phone would.
  if (window && config.getString("device.maker").empty() && isDesktopSystem(engine::Device::systemMaker()))
    config.set("device.maker", "desktop");
  // Moved last, because the lines above still read config and may set device.maker in it.
  o.config = std::move(config);
  return o;
}

void applySettings(engine::Engine& engine) {
  const engine::Config& config = engine.config();
  engine.device().setMaker(config.getString("device.maker"));
  // Only a muted start touches the mixer; otherwise its volume stays as it was, so calling this
  // again does not unmute.
  if (config.getBool("sound.muted")) engine.mixer().setVolume(0);
  engine.voices().setEnabled(config.getBool("voice.enabled"));
  engine.voices().setVolume(config.getDouble("voice.volume"));
}

}  // namespace app
