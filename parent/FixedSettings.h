#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class SettingsSchema;
}

namespace engine {
class Catalogue;
}

namespace parent {

// Where a setting that the parent's screen may not change gets its value.
enum class FixedBy {
  Administrator,  // the system's file, which the user's file does not set again
  StartUp,        // the command line (its --config files, --set and switches) or a script
};

// The words a parent reads beside such a setting, in the catalogue's language.
std::string fixedByWords(FixedBy by, const engine::Catalogue& words);

// The settings fixed for a run, each by where its value comes from.
using FixedSettings = std::map<std::string, FixedBy>;

// What sets a run's settings, beyond the defaults, in the order it is read.
struct SettingSources {
  std::filesystem::path systemFile;               // empty: none (headless)
  std::filesystem::path userFile;                 // the user's file, read after the system's; empty: none
  std::vector<std::filesystem::path> startFiles;  // --config
  std::vector<std::string> overrides;             // "KEY=VALUE" of --set and a script's set
  std::vector<std::string> switches;              // keys set by switches (--mute: sound.muted)
};

// Which settings the parent's screen may not change. A value given when the phone starts wins
// over every file, and a change saved to the user's file would never show, so it is fixed. The
// system's file is read before the user's: a key the user's file sets again is the user's to
// change. Files that are missing or will not read, and overrides the table refuses, fix nothing.
FixedSettings fixedSettings(const SettingSources& sources, std::shared_ptr<const engine::SettingsSchema> schema);

}  // namespace parent
