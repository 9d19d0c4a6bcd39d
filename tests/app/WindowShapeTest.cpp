#include <gtest/gtest.h>

#include <algorithm>

#include "app/Letterbox.h"
#include "app/WindowShape.h"

namespace app {
namespace {

TEST(WindowShape, APortraitWindowTurnsToALandscapeOfTheSameAreaAndBack) {
  struct Case {
    WindowSize from;
    int shownW, shownH;
    WindowSize room, expected;
  };
  for (const Case& c : std::vector<Case>{
           {{450, 750}, 800, 480, {1920, 1020}, {750, 450}},  // the default window: exactly turned
           {{423, 705}, 800, 480, {1024, 708}, {705, 423}},
           {{750, 450}, 480, 800, {1920, 1020}, {450, 750}},  // and back
           {{600, 700}, 800, 480, {1920, 1020}, {835, 501}},  // a resized window keeps its area in 5:3
           {{600, 1000}, 800, 480, {700, 1000}, {700, 420}},  // a narrow screen: shrunk to fit
           {{2, 2}, 800, 480, {}, {5, 3}},                    // never less than one step
       }) {
    WindowSize got = sameAreaShaped(c.from, c.shownW, c.shownH, c.room);
    EXPECT_EQ(got, c.expected) << c.from.w << "x" << c.from.h << " got " << got.w << "x" << got.h;
    EXPECT_EQ(got.w * c.shownH, got.h * c.shownW) << "the stage fills it with no border";
  }
}

// In the smallest window allowed, turned or not, the 64-pixel back button is at least 48 logical
// pixels; a full-screen landscape monitor gives a game's turned stage its whole height.
TEST(WindowShape, TheBackButtonStaysAFingertipAndFullScreenGivesTheWholeHeight) {
  for (int turn : {0, 270}) {
    int shownW = turn ? 800 : 480, shownH = turn ? 480 : 800;
    WindowSize least = smallestAtScale(shownW, shownH, 0.75, {1920, 1020});
    for (WindowSize w : {least, WindowSize{least.w, least.h * 2}, WindowSize{least.w * 2, least.h}}) {
      Letterbox box(480, 800, w.w, w.h, turn);
      EXPECT_GE(64 * box.scale(), 48) << turn << ": " << w.w << "x" << w.h;
    }
  }
  EXPECT_EQ(smallestAtScale(800, 480, 0.75, {1024, 300}), (WindowSize{600, 300})) << "a small screen wins";

  for (WindowSize monitor : {WindowSize{1920, 1080}, WindowSize{1366, 768}, WindowSize{2560, 1440}}) {
    Letterbox box(480, 800, monitor.w, monitor.h, 270);
    EXPECT_DOUBLE_EQ(box.stageRect().height, monitor.h) << monitor.w << "x" << monitor.h;
  }
}

}  // namespace
}  // namespace app
