/*
 * Checks that gestures and pointer offsets do the same as the plain down, move, frames and up
 * lines they stand for. Helpers write out those plain lines, both versions run in worlds of their
 * own, and the two event logs must match, down to the frame, the clock and the position of the
 * pad. The remaining tests follow the pad through two drags in one world and fix the messages for
 * badly written lines.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

#include "tests/engine/ScriptPadWorld.h"

using scripttest::eventsOf;
using scripttest::PadWorld;

namespace {

std::string point(double x, double y) {
  char text[80];
  // Seventeen significant digits bring a double back unchanged, so the script gets the very point
  // computed here.
  std::snprintf(text, sizeof text, "%.17g %.17g", x, y);
  return text;
}

// What "drag FROM TO N" stands for.
std::string dragLines(double x0, double y0, double x1, double y1, int n) {
  std::string s = "down " + point(x0, y0) + "\n";
  // The frame passes before the move, and step k lies k/n of the way along. From 200 200 to 300
  // 500 in 4 steps gives 225 275, 250 350, 275 425 and 300 500.
  for (int k = 1; k <= n; k++) s += "frames 1\nmove " + point(x0 + (x1 - x0) * k / n, y0 + (y1 - y0) * k / n) + "\n";
  return s + "up " + point(x1, y1) + "\n";
}

// What "rub CENTRE N R" stands for: twelve points a turn, from the right.
std::string rubLines(double cx, double cy, int n, double r) {
  std::string s;
  for (int k = 0; k < n; k++) {
    // The remainder makes later turns reuse the same twelve angles: with n = 14, the last two
    // points repeat the first two. In a rub the move comes before its frame, the reverse of a
    // drag.
    double a = 2 * std::numbers::pi * (k % 12) / 12;
    s += "move " + point(cx + r * std::cos(a), cy + r * std::sin(a)) + "\nframes 1\n";
  }
  return s;
}

TEST(ScriptGesture, OffsetsAndGesturesAreTheLinesTheyStandFor) {
  struct Case {
    // Targets are worked out when their line runs: after a drag has lifted the pad by 100, "click
    // pad" lands on 200 100. Shorter forms check the defaults, 10 frames for a drag, 60 frames and
    // radius 12 for a rub. After an offset's two numbers, a further one is the next argument, as
    // the 7 frames of the hold.
    std::string gesture, lines;
  };
  // The pad's centre is 200, 200; a drag moves it with the pointer.
  const std::vector<Case> cases = {
      {"down pad + 0 -20\nup pad + 0 -20", "down 200 180\nup 200 180"},
      {"click pad + 150 0", "click 350 200"},  // beside the pad: the stage takes it
      {"move 10 10 + 5 -5", "move 15 5"},
      {"drag pad 300 500 4", dragLines(200, 200, 300, 500, 4)},
      {"drag 150 150 pad + 10 10", dragLines(150, 150, 210, 210, 10)},
      {"frames 3\ndrag pad pad + 0 -100 1\nclick pad",
       "frames 3\n" + dragLines(200, 200, 200, 100, 1) + "click 200 100"},
      {"rub pad 3 10", rubLines(200, 200, 3, 10)},
      {"rub 50 50 14 3", rubLines(50, 50, 14, 3)},
      {"rub pad + 20 0", rubLines(220, 200, 60, 12)},
      {"hold pad + 5 5 7", "down 205 205\nframes 7\nup 205 205"},
  };
  for (const auto& c : cases) {
    // The first script may move the pad, so the second needs a fresh world to start from the same
    // place.
    auto gesture = eventsOf(c.gesture + "\n"), lines = eventsOf(c.lines + "\n");
    EXPECT_EQ(gesture, lines) << c.gesture;
    // The log ends with a status entry in any case, so a size of 1 means no pointer events, and
    // two silent logs would otherwise pass as equal.
    EXPECT_GT(gesture.size(), 1u) << c.gesture << ": the stage heard nothing";
  }
}

TEST(ScriptGesture, ADragCarriesThePadAndTakesItsFrames) {
  PadWorld world;
  ASSERT_EQ(world.run("drag pad 300 500 4\n"), 0) << world.err;
  EXPECT_EQ(world.engine.frameCount(), 4);
  // The pointer went from the pad's centre, 200 200, to 300 500, so the pad's corner moved from
  // 100 100 by the same 100 and 300.
  EXPECT_EQ(world.pad->x(), 200);
  EXPECT_EQ(world.pad->y(), 400);
  // Both ends are taken from the pad's centre before it moves, now 300 500. The pointer goes from
  // 450 to 550, which carries the pad down by 100.
  ASSERT_EQ(world.run("drag pad + 0 -50 pad + 0 50\n"), 0) << world.err;
  EXPECT_EQ(world.engine.frameCount(), 14) << "ten frames unless the line says";
  EXPECT_EQ(world.pad->y(), 500);
}

TEST(ScriptGesture, ABadGestureOrOffsetSaysHowToWriteIt) {
  const std::string target = "a point \"X Y\" or a PATH, either may end in \"+ DX DY\"";
  const std::string drag =
      "line 1: drag needs FROM and TO (each " + target +
      ") and how many frames it takes (10 unless given), as in \"drag tool_obj spot + 0 -10 20\"\n";
  const std::string rub = "line 1: rub needs a TARGET (" + target +
                          "), then how many frames (60 unless given) and the circle's radius (12 unless given), as "
                          "in \"rub spot 90 8\"\n";
  const std::string hold =
      "line 1: hold needs a TARGET (" + target + ") and how many frames to hold it, as in \"hold btn 30\"\n";
  struct Case {
    std::string line, err;
  };
  // Numbers are used up from the left, so "hold 10 20" is a point with no frame count, and the 5
  // in the second long drag is left over. A drag to a missing object is well formed and gets a
  // message of its own.
  const std::vector<Case> cases = {
      {"drag pad", drag},
      {"drag pad 300 500 0", drag},
      {"drag pad 300 500 4 5", drag},
      {"drag pad gone", "line 1: no object at \"gone\" to drag on\n"},
      {"rub pad x", rub},
      {"rub pad 10 -1", rub},
      {"hold pad", hold},
      {"hold 10 20", hold},
      {"click pad 5", "line 1: click needs " + target + ", as in \"click 240 400\" or \"click w1.d + 0 -20\"\n"},
      {"click pad + 1",
       "line 1: an offset is \"+ DX DY\", two numbers of stage pixels, as in \"click w1.d + 0 -20\"\n"},
      {"down pad + x 1",
       "line 1: an offset is \"+ DX DY\", two numbers of stage pixels, as in \"down w1.d + 0 -20\"\n"},
      {"move pad:x", "line 1: move goes to an object: write its PATH without a property, as in \"move w1.d\"\n"},
      {"view 0",
       "line 1: view needs the display's device pixels per stage unit, above 0 and up to 64, as in "
       "\"view 0.9375\" (a 450 x 750 window)\n"},
  };
  for (const auto& c : cases) {
    PadWorld world;
    EXPECT_EQ(world.run(c.line + "\nframes 1\n"), engine::ScriptDriver::kBroken) << c.line;
    EXPECT_EQ(world.err, c.err);
    // The "frames 1" line after the broken one must not run either, or the count would be 1.
    EXPECT_EQ(world.engine.frameCount(), 0) << c.line << ": nothing of a broken line runs";
  }
}

}  // namespace
