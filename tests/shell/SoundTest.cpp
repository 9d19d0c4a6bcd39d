#include "engine/device/Device.h"
#include "engine/sound/SoundChannel.h"
#include "engine/time/Timer.h"
#include "tests/shell/ShellFixture.h"

// The phone's own sound: the loop, effects, the mute button and key, games, the background.

TEST_F(ShellTest, MutingStopsTheEffectAndTheLoopAndUnmutingStartsTheLoopAfresh) {
  phone->playSound("sk1");
  EXPECT_DOUBLE_EQ(phone->subSoundChannel->soundTransform().volume, 2);
  EXPECT_EQ(run("wait 500\nclick mute_btn\nexpect mute_btn:frame == 2\nexpect $pauseSound == true\n"
                "expect @sound.playing == \"\""),
            0)
      << err.str();
  phone->playSound("sk2");
  EXPECT_EQ(engine.mixer().channelCount(), 0u);
  EXPECT_EQ(run("click mute_btn\nexpect mute_btn:frame == 1\nexpect $pauseSound == false\nexpect @sound.playing == "
                "\"bgsnd1\""),
            0)
      << err.str();
  EXPECT_EQ(phone->bgChannel->position(), 0);
}

TEST_F(ShellTest, EffectsOverlapAndMutingStopsOnlyTheNewest) {
  phone->playSound("sk1");
  phone->playSound("sk5");
  EXPECT_EQ(run("expect @sound.playing contains \"sk1\"\nexpect @sound.playing contains \"sk5\"\nclick mute_btn\n"
                "expect @sound.playing == \"sk1\""),
            0)
      << err.str();
}

TEST_F(ShellTest, TheMKeyTogglesOnReleaseInEitherCaseAndOtherKeysDoNothing) {
  EXPECT_EQ(run(R"(
keydown 77
expect mute_btn:frame == 1
keyup 77
expect mute_btn:frame == 2
keyup 78
expect mute_btn:frame == 2
keyup 109
expect mute_btn:frame == 1
expect @sound.playing == "bgsnd1"
click start_btn
key 77
expect mute_btn:frame == 2
)"),
            0)
      << err.str();
}

TEST_F(ShellTest, AGameSilencesThePhoneAndHomeBringsItBackAsItWas) {
  for (bool muted : {false, true}) {
    phone->gotoAndStop("s1");
    if (muted != phone->pauseSound) phone->muteFunction();
    phone->gotoAndStop("s40");
    EXPECT_EQ(run(std::string("click ma.a2\nexpect :label == \"s28\"\nexpect mute_btn:visible == false\n"
                              "expect @sound.playing !contains \"bgsnd1\"\nexpect $outFin == true\nexpect $cuD == ") +
                  (muted ? "2" : "1") + "\nclick nb14\nexpect :frame == 2\nexpect $outFin == false\n" +
                  "expect mute_btn:visible == true\nexpect mute_btn:frame == " + (muted ? "2" : "1") +
                  "\nexpect $pauseSound == " + (muted ? "true" : "false") + "\nexpect $ENT[2] == 1"),
              0)
        << (muted ? "muted: " : "on: ") << err.str();
    EXPECT_EQ(muted, engine.mixer().playingNames().empty());
  }
}

// On a game screen the M key still toggles the phone: the loop starts over the game with the
// button hidden. Back home the button's saved frame decides, and a phone that was muted is
// muted again for effects too.
TEST_F(ShellTest, TheMKeyOnAGameScreenStartsTheLoopAndHomeRestoresTheSavedState) {
  phone->gotoAndStop("s40");
  EXPECT_EQ(run("click ma.a2\nexpect @sound.playing !contains \"bgsnd1\"\nkey 77\n"
                "expect @sound.playing contains \"bgsnd1\"\nexpect mute_btn:visible == false\n"
                "expect $pauseSound == false\nclick nb14\nexpect @sound.playing == \"bgsnd1\"\n"
                "expect mute_btn:frame == 1"),
            0)
      << err.str();

  phone->muteFunction();  // muted before the next game
  phone->gotoAndStop("s40");
  EXPECT_EQ(run("click ma.a2\nkey 77\nexpect @sound.playing contains \"bgsnd1\"\nclick nb14\n"
                "expect mute_btn:frame == 2\nexpect $pauseSound == true\nexpect @sound.playing == \"\""),
            0)
      << err.str();
}

// Fixed on purpose: after the finale a muted phone stays muted for effects too, as its button
// shows, until the button is pressed.
TEST_F(ShellTest, AMutedPhoneStaysMutedThroughTheFinale) {
  phone->muteFunction();
  phone->gotoAndStop("s27");
  EXPECT_EQ(run("click start_btn\nexpect :frame == 1\nexpect mute_btn:frame == 2\nexpect $pauseSound == true\n"
                "expect @sound.playing == \"\""),
            0)
      << err.str();
  phone->playSound("sk1");
  EXPECT_TRUE(engine.mixer().playingNames().empty());
  EXPECT_EQ(run("click mute_btn\nexpect @sound.playing == \"bgsnd1\"\nexpect mute_btn:frame == 1"), 0) << err.str();
}

TEST_F(ShellTest, TheBackgroundSilencesEverythingAndPausesTheAdTimer) {
  phone->_timer = engine::Timer::create(engine.scheduler(), 150000);
  phone->_timer->start();
  EXPECT_EQ(run("deactivate\nexpect @sound.volume == 0\nexpect $_timer == false\nactivate\nexpect @sound.volume == 1\n"
                "expect $_timer == true"),
            0)
      << err.str();
}
