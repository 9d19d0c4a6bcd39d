/*
 * Walks the phone from screen to screen and checks where each button, timer or state field leads.
 * Most tests set the phone's public fields by hand, enter a screen with gotoAndStop, and then
 * click or wait through a script. Several screens decide what to show or where to go as they are
 * entered, so the order matters: fields first, then the screen. Timed moves are checked just
 * before and just after they are due.
 */
#include "tests/shell/ShellFixture.h"

// Start-up, the home screen, the calls, the finale and its reset.

TEST_F(ShellTest, StartsOnScreenOneWithMusicAndLeadsHomeWithoutTheBackButton) {
  EXPECT_EQ(run(R"(
expect :frame == 1
expect :label == "startPage"
expect @sound.playing contains "bgsnd1"
expect mute_btn:frame == 1
expect feedback:visible == true
expect base:visible == false
expect $ic == 1
expect $DS1[8] == 255
expect $BBArr[1] == 0
expect $BBArr[3] == 0
click start_btn
expect :label == "s1"
expect start_btn1:visible == false
expect v2.d:frame == 2
expect v3.d:frame == 3
)"),
            0)
      << err.str();
}

TEST_F(ShellTest, LockedContactOpensTheDialerAndAnUnlockedOneItsChat) {
  EXPECT_EQ(run(R"(
click start_btn
click w2
expect $gm == 2
expect :label == "s6"
expect gst:frame == 2
click nb14
expect :frame == 2
)"),
            0)
      << err.str();
  // Set while the phone already stands on s1: the click itself looks at the lock, so the screen
  // need not be entered again.
  phone->BBArr[2] = 1;
  EXPECT_EQ(run("click w2\nexpect :label == \"s11\""), 0) << err.str();
}

TEST_F(ShellTest, HomeBackButtonFollowsTheLastUnlockedContactAndIgnoresAcceptedInvitations) {
  phone->gotoAndStop("s1");
  phone->gm1 = 3;
  // gm1 changed while the phone was already on s1, so it leaves and comes back to have the back
  // button set up from the new value.
  phone->gotoAndStop("s6");
  phone->gotoAndStop("s1");
  EXPECT_TRUE(child("start_btn1")->visible());
  EXPECT_EQ(run("click start_btn1\nexpect :label == \"s12\""), 0) << err.str();
  for (int accepted : {4, 5}) {
    phone->gm1 = accepted;
    phone->gotoAndStop("s1");
    EXPECT_TRUE(child("start_btn1")->visible());
    EXPECT_EQ(run("click start_btn1\nexpect :label == \"s1\""), 0) << err.str();
  }
}

TEST_F(ShellTest, CallScreensOpenTheirChatAfterTwoSeconds) {
  struct Case {
    const char* call;
    const char* chat;
  };
  for (Case c : {Case{"s5", "s10"}, Case{"s3", "s11"}, Case{"s4", "s12"}}) {
    phone->gotoAndStop(c.call);
    // 1990 ms is still too early and 1990 + 20 = 2010 ms is past the two seconds, so the change is
    // pinned to a 20 ms window.
    EXPECT_EQ(run(std::string("wait 1990\nexpect :label == \"") + c.call + "\"\nwait 20\nexpect :label == \"" + c.chat +
                  "\""),
              0)
        << c.call << ": " << err.str();
  }
}

TEST_F(ShellTest, InvitationsSetTheirStepPlayTheRingAndOpenTheLinkScreen) {
  struct Case {
    const char* call;
    int gm1;
    const char* link;
  };
  for (Case c : {Case{"s23", 4, "s24"}, Case{"s25", 5, "s26"}, Case{"s39", 0, "s40"}}) {
    // Cleared each time so that a 4 or 5 must come from this call. The s39 call expects 0, which
    // means it leaves the step alone.
    phone->gm1 = 0;
    phone->gotoAndStop(c.call);
    EXPECT_EQ(run(std::string("expect @sound.playing contains \"sk3\"\nclick start_btn\nexpect :label == \"") + c.link +
                  "\"\nexpect $gm1 == " + std::to_string(c.gm1)),
              0)
        << c.call << ": " << err.str();
  }
}

TEST_F(ShellTest, FinaleComesOnlyWhenAllChatsAreCompleteAndAllGamesEntered) {
  phone->bn1 = phone->bn2 = phone->bn3 = 8;
  // ENT[3] is the one missing game. ENT[0] stays 0 throughout and does not hold the finale back.
  phone->ENT = {0, 1, 1, 0};
  phone->gotoAndStop("s1");
  engine.advance(1000);
  EXPECT_EQ(phone->currentLabel(), "s1");
  phone->ENT[3] = 1;
  // Leaving and entering s1 again lets it judge the completed state. The finale is then due
  // between 790 and 810 ms, so the full second waited above was long enough to show that it was
  // not coming.
  phone->gotoAndStop("s6");
  phone->gotoAndStop("s1");
  EXPECT_TRUE(child("base")->visible());
  engine.advance(790);
  EXPECT_EQ(phone->currentLabel(), "s1");
  engine.advance(20);
  EXPECT_EQ(phone->currentLabel(), "s27");
}

TEST_F(ShellTest, FinaleButtonStopsTheSoundResetsEverythingAndOpensTheRateMenu) {
  // Each field gets a value unlike its starting one, so the reset shows in the script. The last
  // clicks prove that it works too: contact w1 leads to the dialer again.
  phone->BBArr[1] = phone->BBArr[2] = 1;
  phone->gm1 = 5;
  phone->bn1 = phone->bn2 = phone->bn3 = 8;
  phone->ic = 4;
  phone->ENT = {0, 1, 1, 1};
  phone->BBArr1 = {0, 1, 1, 1, 1, 1, 1};
  phone->outFin = true;
  phone->gotoAndStop("s27");
  engine.advance(100);
  EXPECT_EQ(run(R"(
click start_btn
expect :label == "startPage"
expect feedback.feedbackMenu:visible == true
expect @sound.playing == "bgsnd1"
expect $gm1 == 0
expect $BBArr[1] == 0
expect $bn1 == 0
expect $ic == 1
expect $ENT[2] == 0
expect $BBArr1[1] == 0
expect $BBArr1[6] == 0
expect $outFin == false
click start_btn
click w1
expect :label == "s6"
)"),
            0)
      << err.str();
}

TEST_F(ShellTest, RouterScreenFollowsTheAcceptedInvitation) {
  struct Case {
    int gm1;
    const char* to;
  };
  for (Case c : {Case{4, "s24"}, Case{5, "s26"}, Case{2, "s1"}}) {
    // Frame 3 is only a place to come from, so that frame 22 is entered anew each time. It moves
    // on at once, which is why the label is already the destination's; gm1 2 stands for a value
    // that is no invitation and leads home.
    phone->gotoAndStop(3);
    phone->gm1 = c.gm1;
    phone->gotoAndStop(22);
    EXPECT_EQ(phone->currentLabel(), c.to) << c.gm1;
  }
}

TEST_F(ShellTest, StateFieldsReadByName) {
  EXPECT_EQ(run(R"(
expect $outFin == false
expect $vc1[3] == 0
expect $mSA[2] == 0
expect $BBNm[0] == ""
expect $bgSndObj == "bgsnd1"
expect $bgChannel == true
expect $subSoundChannel == null
)"),
            0)
      << err.str();
  // An unknown name gives an empty optional, which keeps it apart from a known field whose value
  // is null, like subSoundChannel above.
  EXPECT_FALSE(phone->stateField("nope").has_value());
}
