/*
 * Plays short scripts through runApp with --replay and checks the exit status, the messages and
 * the frame log. replay writes the script into the test's folder and starts the program on it;
 * logRows then reads the log, which is there only if the test passed --frame-log with the path
 * that logRows opens.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/App.h"
#include "tests/app/DummyWindowTest.h"

// A script played in the real window: it runs as it runs headless (its expectations hold, its
// status is the run's), while every frame it runs is drawn and shown by the window.

namespace app {
namespace {

namespace fs = std::filesystem;

class ReplayWindowTest : public DummyWindowTest {
 protected:
  ReplayWindowTest() : DummyWindowTest("replay-window") {}

  int replay(const std::string& script, std::vector<std::string> more = {}) {
    std::ofstream(dir_ / "play.script") << script;
    std::vector<std::string> args{"--replay", (dir_ / "play.script").string(), "--nolockfile"};
    args.insert(args.end(), more.begin(), more.end());
    return runApp(args, out_, err_);
  }

  // Splits each line at its tabs. The first frame is looked for in row 1, not row 0, and a log
  // that cannot be opened gives no rows at all.
  std::vector<std::vector<std::string>> logRows() const {
    std::ifstream in(dir_ / "frames.log");
    std::vector<std::vector<std::string>> rows;
    for (std::string line; std::getline(in, line);) {
      std::vector<std::string> cells;
      std::stringstream s(line);
      for (std::string cell; std::getline(s, cell, '\t');) cells.push_back(cell);
      rows.push_back(cells);
    }
    return rows;
  }

  std::ostringstream out_, err_;
};

TEST_F(ReplayWindowTest, TheScriptPlaysInTheWindowAndEachFrameIsShown) {
  ASSERT_EQ(replay("frames 2\nexpect @engine.timers == 4\nclick start_btn\nwait 500\n",
                   {"--frame-log", (dir_ / "frames.log").string()}),
            0)
      << err_.str();
  auto rows = logRows();
  // Three rows make the fixed indexes below valid and give the loop at least one pair to compare.
  ASSERT_GE(rows.size(), 3u);  // a frame is logged when something new was shown
  EXPECT_EQ(rows[1][0], "1") << "the first frame is shown";
  EXPECT_EQ(rows[1][4], "1.0000") << "and drawn whole";
  EXPECT_EQ(rows[1][6], "startPage");
  EXPECT_EQ(rows.back()[6], "s1") << "the click reached the phone";
  // Frame numbers must rise but may skip. They are compared as numbers, since as text "10" would
  // come before "9".
  for (size_t i = 2; i < rows.size(); ++i) EXPECT_GT(std::stoll(rows[i][0]), std::stoll(rows[i - 1][0])) << i;
}

TEST_F(ReplayWindowTest, TheRunEndsWithTheScriptsStatus) {
  EXPECT_EQ(replay("frames 2\nexpect @engine.timers == 999\nwait 5000\n"), 1);
  EXPECT_NE(err_.str().find("FAIL line 2"), std::string::npos) << err_.str();
}

TEST_F(ReplayWindowTest, AReplayIsNotHeadless) {
  // Each of these options belongs to a headless run, so together with --replay it is refused with
  // status 2.
  for (const char* headless : {"--headless", "--check-damage", "--screenshot=x.png"}) {
    EXPECT_EQ(replay("frames 2\n", {headless}), 2) << headless;
    EXPECT_NE(err_.str().find("--replay plays in the window"), std::string::npos) << err_.str();
  }
}

}  // namespace
}  // namespace app
