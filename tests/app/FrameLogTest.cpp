/*
 * Runs the app headless on a small script and reads back the tab-separated file it writes for
 * --frame-log. The fixture makes a folder named after the process id, puts tap.script in it before
 * each test and removes the folder afterwards. One test splits the log with readRows and checks it
 * column by column; the other checks the exit code and the message on err when no log can be made.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/FrameLog.h"

namespace app {
namespace {

namespace fs = std::filesystem;

std::vector<std::vector<std::string>> readRows(const fs::path& file) {
  std::ifstream in(file);
  std::vector<std::vector<std::string>> rows;
  std::string line;
  while (std::getline(in, line)) {
    std::vector<std::string> cells;
    // A trailing tab adds no empty cell, so a line whose last column is empty comes out one cell
    // short and fails the count of 7.
    std::stringstream s(line);
    std::string cell;
    while (std::getline(s, cell, '\t')) cells.push_back(cell);
    rows.push_back(cells);
  }
  return rows;
}

class FrameLogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("toyphone-frame-log-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    std::ofstream(dir_ / "tap.script") << "frames 2\nclick start_btn\nwait 500\n";
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

// Headless, the damage check draws every frame as the window would, and each is one line: every
// frame in turn, the first drawn whole, the screen followed from the start page to the home one.
TEST_F(FrameLogTest, HeadlessDrawingLogsEveryFrame) {
  fs::path log = dir_ / "frames.log";
  std::ostringstream out, err;
  ASSERT_EQ(runApp({"--script", (dir_ / "tap.script").string(), "--check-damage=1000,2", "--frame-log", log.string()},
                   out, err),
            0)
      << err.str();
  auto rows = readRows(log);
  // At least the header and ten frames; stopping here also keeps rows[0] and rows[1] in range.
  ASSERT_GT(rows.size(), 10u);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"frame", "engine_ms", "draw_ms", "present_ms", "redrawn", "raster_bytes",
                                               "screen"}));
  // Row 0 is the header, so a frame's number equals its row index.
  for (size_t i = 1; i < rows.size(); ++i) {
    ASSERT_EQ(rows[i].size(), 7u) << i;
    EXPECT_EQ(std::stoll(rows[i][0]), static_cast<long long>(i)) << "one line per frame, in turn";
    EXPECT_EQ(rows[i][3], "0.000") << "nothing is presented headless";
    double redrawn = std::stod(rows[i][4]);
    EXPECT_TRUE(redrawn >= 0 && redrawn <= 1) << i;
    EXPECT_GT(std::stoull(rows[i][5]), 0u) << "the pictures drawn are held";
  }
  EXPECT_EQ(rows[1][4], "1.0000") << "the first frame is drawn whole";
  EXPECT_EQ(rows[1][6], "startPage");
  EXPECT_EQ(rows.back()[6], "s1");
}

TEST_F(FrameLogTest, AHeadlessLogWithoutDrawingOrUnwritableIsRefused) {
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  const std::string script = (dir_ / "tap.script").string();
  // The folder "no" is never made, so the second log cannot be opened.
  for (const Case& c : std::vector<Case>{
           {{"--script", script, "--frame-log", (dir_ / "f.log").string()}, "needs --check-damage"},
           {{"--script", script, "--check-damage=1000", "--frame-log", (dir_ / "no" / "f.log").string()},
            "cannot write the frame log"},
       }) {
    std::ostringstream out, err;
    EXPECT_EQ(runApp(c.args, out, err), 2) << err.str();
    EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
  }
}

}  // namespace
}  // namespace app
