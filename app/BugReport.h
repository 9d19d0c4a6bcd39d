#pragma once
#include <chrono>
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

// The files of a report taken at now in folder: report-DATE-TIME-MS.png and .script, the local
// time to the millisecond in names of one width, so that a folder's reports sort in the order
// they were taken. A name already taken moves on a millisecond (and stays after the one taken).
BugReport reportFiles(const std::filesystem::path& folder, std::chrono::system_clock::time_point now);

// Writes a parent's bug report into the user's data folder (where the store keeps its records,
// $XDG_DATA_HOME/toyphone), named by reportFiles: the stage as shown now, and the recording so
// far, which replays to that picture. False, with *error saying why, when either cannot be
// written.
bool writeBugReport(engine::Engine& engine, const std::string& recording, BugReport& report, std::string* error);

}  // namespace app
