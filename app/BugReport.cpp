#include "app/BugReport.h"

#include <ctime>
#include <fstream>

#include "app/StageView.h"
#include "engine/Engine.h"
#include "engine/device/LocalStore.h"
#include "engine/driver/InputRecorder.h"
#include "engine/render/StagePng.h"

namespace app {

bool writeBugReport(engine::Engine& engine, const std::string& recording, BugReport& report, std::string* error) {
  std::filesystem::path folder = engine::LocalStore::defaultDirectory();
  if (folder.empty()) {
    if (error) *error = "no folder for a bug report: set XDG_DATA_HOME or HOME";
    return false;
  }
  std::time_t now = std::time(nullptr);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "report-%Y%m%d-%H%M%S", std::localtime(&now));
  // Two reports in one second get a number each.
  std::string stem = stamp;
  std::error_code ec;
  for (int n = 2; std::filesystem::exists(folder / (stem + ".png"), ec) ||
                  std::filesystem::exists(folder / (stem + ".script"), ec);
       n++)
    stem = std::string(stamp) + "-" + std::to_string(n);
  report.screenshot = folder / (stem + ".png");
  report.script = folder / (stem + ".script");

  if (!engine::writeStagePng(engine.renderer(), engine.stage(), report.screenshot, error)) return false;
  std::ofstream out(report.script);
  // A report is a whole recording of the session up to its picture.
  out << recording << engine::InputRecorder::kEndLine << "\n"
      << "# " << report.screenshot.filename().string() << " shows the stage here\n";
  out.close();
  if (!out) {
    if (error) *error = "cannot write " + report.script.string();
    return false;
  }
  return true;
}

}  // namespace app
