#include <gtest/gtest.h>

#include "app/HoldToLeave.h"
#include "tests/app/AppRunFixture.h"

namespace app {
namespace {

TEST(HoldToLeave, OnlyAnUnbrokenHoldOfTheWholeTimeIsDueAndOnce) {
  HoldToLeave hold(3000);
  EXPECT_FALSE(hold.due(10'000)) << "nothing held";
  hold.press(0);
  EXPECT_FALSE(hold.due(2999));
  hold.press(2500);  // a key repeat is not a new start
  EXPECT_TRUE(hold.due(3000));
  EXPECT_FALSE(hold.due(9000)) << "once per hold";

  hold.release();
  hold.press(10'000);
  hold.release();  // let go early: a toddler's press
  hold.press(12'000);
  EXPECT_FALSE(hold.due(14'500));
  EXPECT_TRUE(hold.due(15'000));
}

// The whole phone headless, locked as --noquit with the gate and adverts drawn, so that what a
// window's parent sees is what a script can check.
using ParentExitTest = AppRunTest;

TEST_F(ParentExitTest, TheHoldReachesTheGateOverAnAdvertAndTheAdvertStillCloses) {
  const std::string header =
      "set noquit=true\nset links.gate=true\nset ads.display=overlay\nset ads.video.supported=false\n"
      "set kiosk.exit_hold_seconds=1\n";
  std::string script = file("lock.script", header +
                                               // The launch advert is up; Escape goes no further than the advert.
                                               "until @ads.fullscreen == 1 30\n"
                                               "keydown 27\nframes 25\nkeyup 27\n"
                                               "keydown 27\nframes 20\ndeactivate\nactivate\nframes 20\n"
                                               "expect @gate.shown == false\n"
                                               "keyup 27\nkeydown 27\nkeydown 27\nframes 35\n"
                                               "expect @gate.shown == true\n"
                                               "move /gate.n5\n"
                                               "expect @pointer.over == \"/gate.n5\"\n"
                                               "keyup 27\nclick /gate.close\n"
                                               "expect @gate.shown == false\n"
                                               "click /#1.panel.close_btn\n"
                                               "expect /:children == 1\n"
                                               // The other way round: an advert comes while the gate is up.
                                               "keydown 27\nframes 35\nkeyup 27\n"
                                               "expect @gate.shown == true\n"
                                               "wait 150000\n"
                                               "expect @ads.fullscreen == 2\n"
                                               "move /gate.n5\n"
                                               "expect @pointer.over == \"/gate.n5\"\n"
                                               "click /gate.close\n"
                                               "click /#1.panel.close_btn\n"
                                               "expect /:children == 1\n");
  EXPECT_EQ(run({"--script", script}), 0) << err_.str();
}
}  // namespace
}  // namespace app
