/*
 * Drives the phone through the screens s24, s26 and s40, where bubbles inside the clip ma appear
 * on timers and one of them is a link. A test jumps to a label, moves the engine's clock to just
 * short of a delay and then just past it, and compares the visible bubbles with counters such as
 * ic and ic1. Those counters and the arrays BBNm and BBArr1 live on the phone, so tests that start
 * midway set them before the jump that should see them.
 */
#include "tests/shell/ShellFixture.h"

// The link screens: reveal timing, the shared delay handle, the links, the follow-ups.

class LinkTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    phone->gotoAndStop("s1");
  }
  bool shown(const std::string& bubble) {
    auto b = shell::PhoneShell::childIn(child("ma"), bubble);
    // A bubble that doesn't exist counts as hidden, just like one that exists but is invisible.
    return b && b->visible();
  }
  // Runs frames until bubble reaches the reading line; returns how many.
  int scrollUntilAtLine(const std::string& bubble) {
    // Counting starts at 1, so any positive result means the line was reached; -1 means 300 frames
    // were not enough.
    for (int frame = 1; frame <= 300; ++frame) {
      engine.runFrames(1);
      auto b = shell::PhoneShell::childIn(child("ma"), bubble);
      auto line = phone->getChildByName("hop1");
      if (b && line && b->hitTestObject(*line)) return frame;
    }
    return -1;
  }
};

TEST_F(LinkTest, AfterChatThreeTheSecondBubbleComesAfterFiveSecondsAndTheLinkFourSecondsAfterItsScroll) {
  phone->gotoAndStop("s24");
  EXPECT_TRUE(shown("a1"));
  EXPECT_FALSE(shown("a2"));
  // 4990 and then 20 more make 5010 ms, which brackets the five-second delay without depending on
  // the exact frame.
  engine.advance(4990);
  EXPECT_FALSE(shown("a2"));
  engine.advance(20);
  EXPECT_TRUE(shown("a2"));
  EXPECT_EQ(phone->ic, 2);
  // The link cannot be pressed before it is shown.
  EXPECT_EQ(run("click ma.a3\nexpect :label == \"s24\""), 0) << err.str();
  // The link's four seconds are counted from the moment a2 reaches the line, so the scroll has to
  // finish before the clock is moved again.
  ASSERT_GT(scrollUntilAtLine("a2"), 0);
  engine.advance(3990);
  EXPECT_FALSE(shown("a3"));
  engine.advance(40);
  EXPECT_TRUE(shown("a3"));
  EXPECT_EQ(phone->BBNm[1], 1);
  ASSERT_GT(scrollUntilAtLine("a3"), 0);
  engine.advance(10000);
  EXPECT_EQ(phone->ic, 3);  // no further reveal in the first phase
  EXPECT_EQ(run("click ma.a3\nexpect :label == \"s29\"\nexpect $cuD == 1\nexpect $ENT[1] == 1"), 0) << err.str();
}

TEST_F(LinkTest, AfterChatOneTheLinkWorksAtOnce) {
  phone->gotoAndStop("s40");
  EXPECT_EQ(
      run("expect ma.a1:visible == true\nexpect ma.a2:visible == true\nexpect ma.a3:visible == false\n"
          "expect w2.d:frame == 2\nexpect $BBNm[3] == 1\nclick ma.a2\nexpect :label == \"s28\"\nexpect $ENT[2] == 1"),
      0)
      << err.str();
}

TEST_F(LinkTest, ADelayThatFiresWhileAwayIsLostAndTheNextEntryWaitsAgain) {
  phone->gotoAndStop("s26");
  // 3000 ms on the screen and 3000 away pass the five-second mark while away, and ic1 has to stay
  // at 1.
  EXPECT_EQ(run("expect w3.d:frame == 3\nwait 3000\nclick nb14\nwait 3000\nexpect $ic1 == 1"), 0) << err.str();
  phone->gotoAndStop("s26");
  EXPECT_TRUE(shown("a1"));
  EXPECT_FALSE(shown("a2"));
  engine.advance(4990);
  EXPECT_FALSE(shown("a2"));
  engine.advance(20);
  EXPECT_TRUE(shown("a2"));
}

TEST_F(LinkTest, ComingBackWithinTheDelayGivesOneRevealAndDropsTheNewerDelay) {
  phone->gotoAndStop("s26");
  EXPECT_EQ(run("wait 1000\nclick nb14\nwait 1000"), 0) << err.str();
  phone->gotoAndStop("s26");
  // 1000 ms on the screen, 1000 away and 3010 after the return add up to 5010, so the first delay
  // fires although the second visit is only 3010 ms old.
  engine.advance(3010);  // the first entry's delay
  EXPECT_EQ(phone->ic1, 2);
  EXPECT_TRUE(shown("a2"));
  engine.advance(5000);  // the second entry's would have fired by now
  EXPECT_EQ(phone->ic1, 2);
  EXPECT_EQ(run("click ma.a2\nexpect :label == \"s32\""), 0) << err.str();
}

TEST_F(LinkTest, AfterThePlayedGameTheLinkIsDeadAndTheFollowUpComes) {
  struct Case {
    const char* label;
    // Being a reference, the counter lets the loop preset and check the phone's own field even
    // though each Case is a copy.
    int& counter;
    int phase;
    int played;
    int followUp;
    const char* link;
    const char* last;
    int after;
  };
  for (Case c : {Case{"s24", phone->ic, 1, 2, 4, "a3", "a5", 4}, Case{"s26", phone->ic1, 2, 3, 5, "a2", "a4", 3},
                 Case{"s40", phone->ic2, 3, 1, 6, "a2", "a3", 2}}) {
    c.counter = c.phase == 1 ? 3 : c.phase == 2 ? 2 : 1;
    phone->BBNm[c.phase] = 1;
    phone->BBArr1[c.played] = 1;
    phone->gotoAndStop(c.label);
    EXPECT_EQ(phone->BBArr1[c.followUp], 1) << c.label;
    EXPECT_EQ(run(std::string("click ma.") + c.link + "\nexpect :label == \"" + c.label + "\""), 0) << err.str();
    engine.advance(3990);
    EXPECT_EQ(shown(c.last), c.phase == 3) << c.label;  // after chat 1 the follow-up shows at once
    engine.advance(20);
    EXPECT_TRUE(shown(c.last)) << c.label;
    EXPECT_EQ(c.counter, c.after) << c.label;
    phone->gotoAndStop("s1");
  }
}

TEST_F(LinkTest, LeavingDuringTheFollowUpDelayLosesItAndTheChatLeadsHome) {
  phone->ic = 3;
  phone->BBNm[1] = 1;
  phone->BBArr1[2] = 1;
  phone->gotoAndStop("s24");
  // The follow-up's four seconds run out during the 5000 ms away.
  EXPECT_EQ(run("wait 1000\nclick nb14\nwait 5000"), 0) << err.str();
  phone->gotoAndStop("s24");
  engine.advance(10000);
  EXPECT_FALSE(shown("a4"));
  EXPECT_EQ(phone->ic, 3);
  phone->bn3 = 8;
  phone->gotoAndStop("s12");
  EXPECT_EQ(run("click btn2\nexpect :label == \"s1\""), 0) << err.str();
}

TEST_F(LinkTest, TheColumnComesBackWhereItWasLeft) {
  phone->gotoAndStop("s24");
  engine.advance(5010);
  scrollUntilAtLine("a2");
  double y = child("ma")->y();
  EXPECT_EQ(run("click nb14"), 0) << err.str();
  EXPECT_DOUBLE_EQ(phone->mSA[2], y);
  phone->gotoAndStop("s24");
  EXPECT_DOUBLE_EQ(child("ma")->y(), y);
}
