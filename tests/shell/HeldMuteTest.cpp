#include "tests/shell/ShellFixture.h"

// A phone started muted by a parent (--mute, sound.muted = true): silent through the
// background and back, a game visit and the finale, until the child's own unmute.
class HeldMuteTest : public ShellTest {
 protected:
  static engine::EngineOptions muted() {
    engine::EngineOptions o = options();
    o.config.set("sound.muted", "true");
    return o;
  }
  HeldMuteTest() : ShellTest(muted()) { engine.mixer().setVolume(0); }  // as the app's start-up does
};

TEST_F(HeldMuteTest, TheParentsMuteHoldsThroughBackgroundGameAndFinale) {
  EXPECT_EQ(run(R"(
expect mute_btn:frame == 2
expect $pauseSound == true
expect @sound.playing == ""
deactivate
activate
expect @sound.volume == 0
click start_btn
)"),
            0)
      << err.str();

  phone->gotoAndStop("s40");
  EXPECT_EQ(run("click ma.a2\nexpect :label == \"s28\"\nexpect $cuD == 2"), 0) << err.str();
  engine.mixer().setVolume(1);  // whatever a game does with the volume
  EXPECT_EQ(run("click nb14\nexpect :frame == 2\nexpect @sound.volume == 0\nexpect mute_btn:frame == 2\n"
                "deactivate\nactivate\nexpect @sound.volume == 0"),
            0)
      << err.str();

  phone->gotoAndStop("s27");
  EXPECT_EQ(run("click start_btn\nexpect :frame == 1\nexpect mute_btn:frame == 2\nexpect @sound.volume == 0\n"
                "expect @sound.playing == \"\""),
            0)
      << err.str();
}

TEST_F(HeldMuteTest, TheChildsUnmuteLiftsItForGood) {
  EXPECT_EQ(run(R"(
click mute_btn
expect mute_btn:frame == 1
expect @sound.volume == 1
expect @sound.playing == "bgsnd1"
deactivate
expect @sound.volume == 0
activate
expect @sound.volume == 1
click mute_btn
expect mute_btn:frame == 2
click mute_btn
expect @sound.volume == 1
)"),
            0)
      << err.str();
}
