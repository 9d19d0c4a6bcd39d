#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/BugReport.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono;

// Report names in a folder of their own, on a clock of coordinated universal time.
class BugReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* tz = std::getenv("TZ")) savedTz_ = tz;
    ::setenv("TZ", "UTC0", 1);
    ::tzset();
    dir_ = fs::temp_directory_path() / ("toyphone-bug-report-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override {
    savedTz_ ? ::setenv("TZ", savedTz_->c_str(), 1) : ::unsetenv("TZ");
    ::tzset();
    fs::remove_all(dir_);
  }
  // Takes a report's names at t, and writes its files as a report does.
  BugReport take(system_clock::time_point t) {
    BugReport r = reportFiles(dir_, t);
    std::ofstream(r.screenshot) << "png";
    std::ofstream(r.script) << "done\n";
    return r;
  }

  fs::path dir_;
  std::optional<std::string> savedTz_;
};

const system_clock::time_point kJustBeforeSix = sys_days{2025y / 1 / 14} + 17h + 59min + 59s + 999ms;

TEST_F(BugReportTest, NamesTheLocalTimeToTheMillisecondBesideEachOther) {
  BugReport r = reportFiles(dir_, kJustBeforeSix);
  EXPECT_EQ(r.screenshot, dir_ / "report-20250114-175959-999.png");
  EXPECT_EQ(r.script, dir_ / "report-20250114-175959-999.script");
}

// A parent may take reports faster than the clock's seconds tick, even within one millisecond;
// listed by name, the folder must still show them in the order they were taken.
TEST_F(BugReportTest, ReportsTakenCloseTogetherSortInTheOrderTheyWereTaken) {
  std::vector<std::string> taken;
  for (auto at : {kJustBeforeSix, kJustBeforeSix, kJustBeforeSix, kJustBeforeSix + 1ms, kJustBeforeSix + 3ms,
                  kJustBeforeSix + 1s})
    taken.push_back(take(at).script.filename().string());
  std::vector<std::string> sorted = taken;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, taken);
  EXPECT_EQ(std::unique(sorted.begin(), sorted.end()), sorted.end()) << "each report has names of its own";

  // Either file there takes the name.
  BugReport r = reportFiles(dir_, kJustBeforeSix + 10ms);
  std::ofstream(r.script) << "done\n";
  EXPECT_NE(reportFiles(dir_, kJustBeforeSix + 10ms).screenshot, r.screenshot);
}

}  // namespace
}  // namespace app
