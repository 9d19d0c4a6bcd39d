#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/App.h"
#include "tests/app/DummyWindowTest.h"
#include "tests/app/PngCompare.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// The window on SDL's dummy video driver, whose surface is the window's picture: after a run of
// frames drawn only where something changed, what it shows must equal the same frame drawn
// whole, with a border, turned for a game, and after the window was resized.
class WindowPixelsTest : public DummyWindowTest {
 protected:
  WindowPixelsTest()
      : DummyWindowTest("window-pixels",
                        {"TOYPHONE_DEBUG_CAPTURE", "TOYPHONE_DEBUG_CAPTURE_MS", "TOYPHONE_DEBUG_CAPTURE_WHOLE",
                         "TOYPHONE_DEBUG_TAPS", "TOYPHONE_DEBUG_WINDOW"}) {}
};

struct PixelsCase {
  const char* name;
  std::vector<std::string> args;
  const char* window;  // resized to this once open, "" to keep the size it opened at
  const char* taps;    // stage points tapped from 300 ms on
  int captureMs;
};

TEST_F(WindowPixelsTest, WhatTheWindowShowsIsTheWholeDrawing) {
  const std::vector<PixelsCase> cases = {
      // The start screen's animation, then the tap to the home screen: changes drawn over changes.
      {"phone", {}, "", "240,690", 1500},
      // A window wider than the stage: the border beside it, and odd sizes of tiles at its edges.
      {"border", {}, "517x701", "240,690", 1500},
      // The game lies turned and the window turns landscape with it.
      {"turned game", {"--game", "workout"}, "", "400,240;400,240", 1800},
  };
  for (const PixelsCase& c : cases) {
    SCOPED_TRACE(c.name);
    fs::path shown = dir_ / "shown.png", whole = dir_ / "whole.png", log = dir_ / "frames.log";
    fs::remove(shown), fs::remove(whole);
    ::setenv("TOYPHONE_DEBUG_CAPTURE", shown.c_str(), 1);
    ::setenv("TOYPHONE_DEBUG_CAPTURE_WHOLE", whole.c_str(), 1);
    ::setenv("TOYPHONE_DEBUG_CAPTURE_MS", std::to_string(c.captureMs).c_str(), 1);
    ::setenv("TOYPHONE_DEBUG_TAPS", c.taps, 1);
    if (*c.window)
      ::setenv("TOYPHONE_DEBUG_WINDOW", c.window, 1);
    else
      ::unsetenv("TOYPHONE_DEBUG_WINDOW");
    std::vector<std::string> args = {"--set", "ads.enabled=false", "--nolockfile", "--frame-log", log.string()};
    args.insert(args.end(), c.args.begin(), c.args.end());
    std::ostringstream out, err;
    ASSERT_EQ(runApp(args, out, err), 0) << err.str();
    ASSERT_TRUE(fs::exists(shown)) << err.str();
    EXPECT_TRUE(samePixels(shown.string(), whole.string()));

    // More than the first frame was drawn, and the log says so one line a frame.
    std::ifstream in(log);
    std::string header, line;
    std::getline(in, header);
    EXPECT_EQ(header, "frame\tengine_ms\tdraw_ms\tpresent_ms\tredrawn\traster_bytes\tscreen");
    int lines = 0;
    while (std::getline(in, line)) lines++;
    EXPECT_GT(lines, 2);
  }
}

}  // namespace
}  // namespace app
