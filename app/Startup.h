#pragma once
#include <filesystem>
#include <string>

#include "app/CommandLine.h"
#include "engine/Engine.h"

namespace engine {
class Config;
}

namespace app {

// The folder holding config/ and art/: $TOYPHONE_DATA when set, else the source tree the
// program was built from.
std::filesystem::path dataRoot();
// The folder of the built sound assets (the build tree's sounds/).
std::filesystem::path soundRoot();

// Fills config in order: dataRoot/config/toyphone.conf, each --config file, each --set.
// Returns false with *error naming the file or setting at fault.
bool loadConfiguration(const CommandLine& cmd, const std::filesystem::path& data, engine::Config& config,
                       std::string* error);

// Engine options for this run: the art below data (when there is an art folder), the built sounds, the seed (--seed; else 1
// headless, a fresh one in the window), and the store: config key store.directory when set,
// else the user's data folder in the window and memory only headless.
engine::EngineOptions engineOptions(const CommandLine& cmd, const engine::Config& config,
                                    const std::filesystem::path& data, bool window);

// Hands the run's settings to a new engine: copies config into engine.config(), configures the
// device from it, and applies --mute.
void configureEngine(engine::Engine& engine, const CommandLine& cmd, const engine::Config& config);

}  // namespace app
