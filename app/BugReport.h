#pragma once
#include <filesystem>
#include <string>

namespace engine {
class Engine;
}

namespace app {

// Where a bug report went: the screenshot and the recording beside it.
struct BugReport {
  std::filesystem::path screenshot, script;
};

// Writes a parent's bug report into the user's data folder (where the store keeps its records,
// $XDG_DATA_HOME/toyphone): the stage as shown now, report-DATE-TIME.png, and the recording so
// far, report-DATE-TIME.script, which replays to that picture. False, with *error saying why,
// when either cannot be written.
bool writeBugReport(engine::Engine& engine, const std::string& recording, BugReport& report, std::string* error);

}  // namespace app
