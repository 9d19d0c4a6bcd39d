#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "engine/Engine.h"
#include "parent/FixedSettings.h"

namespace app {

// The folder holding config/ and art/: $TOYPHONE_DATA when set, else the installed
// share/toyphone beside the program (when it holds config/toyphone.conf), else the source tree
// the program was built from.
std::filesystem::path dataRoot();
// The folder of the sound assets: data's sounds/ when it has one (an install), else the build
// tree's.
std::filesystem::path soundRoot(const std::filesystem::path& data);

// The files a household sets its phone up with, in the order they are read: the system's
// (/etc/toyphone/toyphone.conf), then the user's ($XDG_CONFIG_HOME/toyphone/toyphone.conf, else
// ~/.config/toyphone/toyphone.conf). Either may be missing.
std::vector<std::filesystem::path> householdConfigFiles();

// Fills config (held to the settings table) in order: dataRoot/config/toyphone.conf, each of
// household that exists, each --config file, each --set, then the switches (--mute as
// sound.muted=true, --kiosk, --noquit, --lockfile). Returns false with *error naming the file or
// setting at fault, what it takes and, for an unknown key, the nearest known one.
bool loadConfiguration(const CommandLine& cmd, const std::filesystem::path& data, engine::Config& config,
                       std::string* error, const std::vector<std::filesystem::path>& household = {});

// The settings the parent's screen may not change in this run, each by where it comes from:
// the command line's (and a script's) and the system's file where the user's file does not set
// it again. household is what loadConfiguration read: the system's file, then the user's.
parent::FixedSettings fixedSettings(const CommandLine& cmd, const std::vector<std::filesystem::path>& household);

// Whether a system of that name (Device::systemMaker) is a desktop rather than a phone.
bool isDesktopSystem(const std::string& systemMaker);

// Engine options for this run: the settings themselves, the art below data (when there is an
// art folder), the built sounds, the seed (--seed; else 1 headless, a fresh one in the window),
// the store: store.directory when set, else the user's data folder in the window and memory
// only headless; and, in a window on a desktop with no device.maker set, the maker "desktop".
engine::EngineOptions engineOptions(const CommandLine& cmd, engine::Config config, const std::filesystem::path& data,
                                    bool window);

// Applies the settings that tune the engine's own services: the device maker's name
// (device.maker) and a muted start (sound.muted).
void applySettings(engine::Engine& engine);

}  // namespace app
