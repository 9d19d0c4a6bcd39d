#include "app/Startup.h"

#include <cstdlib>
#include <random>

#include "engine/device/Config.h"
#include "engine/device/Device.h"
#include "engine/device/LocalStore.h"
#include "engine/sound/SoundMixer.h"

#ifndef TOYPHONE_SOURCE_DIR
#define TOYPHONE_SOURCE_DIR "."
#endif
#ifndef TOYPHONE_SOUND_DIR
#define TOYPHONE_SOUND_DIR "sounds"
#endif

namespace app {

bool isDesktopSystem(const std::string& systemMaker) {
  return systemMaker == "Linux" || systemMaker == "Windows" || systemMaker == "Mac OS X";
}

std::filesystem::path dataRoot() {
  if (const char* env = std::getenv("TOYPHONE_DATA"); env && *env) return env;
  return TOYPHONE_SOURCE_DIR;
}

std::filesystem::path soundRoot() { return TOYPHONE_SOUND_DIR; }

bool loadConfiguration(const CommandLine& cmd, const std::filesystem::path& data, engine::Config& config,
                       std::string* error) {
  std::string why;
  auto file = engine::Config::defaultFile(data);
  if (!config.loadFile(file, &why)) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) why += " (set TOYPHONE_DATA to the folder that holds config/ and art/)";
    if (error) *error = why;
    return false;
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
  if (cmd.mute) config.set("sound.muted", "true");
  return true;
}

engine::EngineOptions engineOptions(const CommandLine& cmd, engine::Config config, const std::filesystem::path& data,
                                    bool window) {
  engine::EngineOptions o;
  // A data folder without art (a bare configuration) runs with the scene drawn in code.
  std::error_code ec;
  if (std::filesystem::is_directory(data / "art", ec)) o.artRoot = data / "art";
  o.soundRoot = soundRoot();
  if (cmd.seed)
    o.seed = *cmd.seed;
  else if (window)
    o.seed = std::random_device{}();  // a window run plays differently each time; headless repeats
  else
    o.seed = 1;
  if (std::string dir = config.getString("store.directory"); !dir.empty())
    o.storeRoot = dir;
  else if (window)
    o.storeRoot = engine::LocalStore::defaultDirectory();
  // A window on a desktop reports a desktop, so the rate prompt opens a page the desktop's
  // browser can show; headless runs report the system as the phone would.
  if (window && config.getString("device.maker").empty() && isDesktopSystem(engine::Device::systemMaker()))
    config.set("device.maker", "desktop");
  o.config = std::move(config);
  return o;
}

void applySettings(engine::Engine& engine) {
  const engine::Config& config = engine.config();
  engine.device().setMaker(config.getString("device.maker"));
  if (config.getBool("sound.muted")) engine.mixer().setVolume(0);
}

}  // namespace app
