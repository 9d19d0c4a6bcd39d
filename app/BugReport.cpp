/*
 * Saves a session as a picture and a script that replays to it. writeBugReport takes a free pair
 * of names from reportFiles, then writes the picture and the script in that order, stopping at the
 * first that fails.
 */
#include "app/BugReport.h"

#include <cstdio>
#include <ctime>
#include <fstream>

#include "app/StageView.h"
#include "engine/Engine.h"
#include "engine/device/LocalStore.h"
#include "engine/recording/InputRecorder.h"
#include "engine/render/StagePng.h"

namespace app {

BugReport reportFiles(const std::filesystem::path& folder, std::chrono::system_clock::time_point now) {
  using namespace std::chrono;
  std::error_code ec;
  // The time is formatted anew each round, so a step carries over: with 120000-999 taken, the next
  // try is 120001-000.
  for (;; now += milliseconds(1)) {
    std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    char stamp[40];
    size_t n = std::strftime(stamp, sizeof stamp, "report-%Y%m%d-%H%M%S", &local);
    auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::snprintf(stamp + n, sizeof stamp - n, "-%03d", static_cast<int>(ms));
    BugReport files{folder / (std::string(stamp) + ".png"), folder / (std::string(stamp) + ".script")};
    // One taken name rejects the pair, so the two files keep the same stem. An error from exists
    // counts as a free name, and the writing then reports it.
    if (!std::filesystem::exists(files.screenshot, ec) && !std::filesystem::exists(files.script, ec)) return files;
  }
}

bool writeBugReport(engine::Engine& engine, const std::string& recording, BugReport& report, std::string* error) {
  std::filesystem::path folder = engine::LocalStore::defaultDirectory();
  if (folder.empty()) {
    if (error) *error = "no folder for a bug report: set XDG_DATA_HOME or HOME";
    return false;
  }
  report = reportFiles(folder, std::chrono::system_clock::now());

  if (!engine::writeStagePng(engine.renderer(), engine.stage(), report.screenshot, error)) return false;
  std::ofstream out(report.script);
  // A report is a whole recording of the session up to its picture.
  out << recording << engine::InputRecorder::kEndLine << "\n"
      << "# " << report.screenshot.filename().string() << " shows the stage here\n";
  // Closing flushes what is still buffered, so the test below also catches a disk that filled up
  // at the end.
  out.close();
  if (!out) {
    if (error) *error = "cannot write " + report.script.string();
    return false;
  }
  return true;
}

}  // namespace app
