/*
 * Dials numbers by clicking holes and checks the digit field, the step counter m, the rotation and
 * the screen the call button leads to. A click turns the dial 10 degrees a frame until the hole
 * meets the stop; the digit is entered there, and after a pause the dial turns back to where it
 * began. While it is away the clip base shields it, so a script waits before the next click. A
 * second fixture checks how two display objects overlap, by their boxes and by their drawn pixels,
 * with discs placed on the stage.
 */
#include "engine/display/Shape.h"
#include "engine/display/TextField.h"
#include "shell/HitTest.h"
#include "tests/shell/ShellFixture.h"

// The rotary dial, the call button, and the pixel-exact test that stops the dial.

namespace {
// Dials the holes one by one, each time waiting for the dial to come back (hole 0 turns
// furthest: 34 steps there and 34 back, and the pause).
std::string dial(const std::string& digits) {
  // Nothing moves yet: "52" becomes two click lines, each with its own wait, and the caller hands
  // the text to run().
  std::string script;
  for (char c : digits) script += std::string("click phone.base.p") + c + "\nwait 3500\n";
  return script;
}
}  // namespace

class DialerTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    phone->gotoAndStop("s1");
  }
  // The contact is set before s6 is entered. Going by way of s1 makes a repeated call within one
  // test enter the dialler anew instead of staying on it.
  void choose(int contact) {
    phone->gotoAndStop("s1");
    phone->gm = contact;
    phone->gotoAndStop("s6");
  }
  std::shared_ptr<engine::MovieClip> dialClip() { return PhoneShell::clipIn(child("phone"), "base"); }
  using PhoneShell = shell::PhoneShell;
};

TEST_F(DialerTest, EachContactsNumberOpensItsCallAndThenItsChat) {
  struct Case {
    int contact;
    const char* number;
    const char* call;
    const char* chat;
  };
  for (Case c : {Case{1, "52064", "s5", "s10"}, Case{2, "61592", "s3", "s11"}, Case{3, "73418", "s4", "s12"}}) {
    choose(c.contact);
    // The call screen must show straight after the click, with "sk3" still playing; the chat
    // follows only after the wait of 2000.
    EXPECT_EQ(
        run(dial(c.number) + "expect _txt:text == \"" + c.number + "\"\nclick nk.b13\n" +
            "expect @sound.started contains \"sk4\"\nexpect @sound.playing contains \"sk3\"\n" + "expect :label == \"" +
            c.call + "\"\nexpect $BBArr[" + std::to_string(c.contact) +
            "] == 1\nexpect $gm1 == " + std::to_string(c.contact) + "\nwait 2000\nexpect :label == \"" + c.chat + "\""),
        0)
        << c.number << ": " << err.str();
  }
}

TEST_F(DialerTest, WrongNumbersOnlyClearTheField) {
  // Contact 1 has 52064, so these are one digit short, one too many, another contact's number and
  // a wrong last digit. 61592 is right for contact 2 and must still fail here.
  for (const char* number : {"5206", "520641", "61592", "52065"}) {
    choose(1);
    EXPECT_EQ(
        run(dial(number) + "click nk.b13\nexpect :label == \"s6\"\nexpect _txt:text == \"\"\nexpect $BBArr[1] == 0"), 0)
        << number << ": " << err.str();
  }
}

TEST_F(DialerTest, AHoleTurnsTheDialToTheStopAddsItsDigitAndTurnsBackToTheStart) {
  choose(1);
  auto base = dialClip();
  ASSERT_TRUE(base);
  EXPECT_EQ(run("click phone.base.p1\nexpect base:visible == true\nframes 1\nexpect phone.base:rotation == 10\nexpect "
                "$m == 1"),
            0)
      << err.str();
  // Hole 1 sits 120 degrees before the stop in the stand-in art.
  engine.runFrames(11);
  // One frame was run in the script and eleven here: 12 steps of 10 degrees cover the 120 to the
  // stop.
  EXPECT_EQ(phone->m, 12);
  EXPECT_EQ(phone->getChild<engine::TextField>("_txt")->text(), "1");
  engine.runFrames(5);
  // Had the dial turned back at once, one step a frame, m would be down to 7 after these five
  // frames.
  EXPECT_EQ(phone->m, 12);  // the pause
  engine.advance(1000);
  EXPECT_EQ(phone->m, 0);
  EXPECT_EQ(base->rotation(), 0);
  EXPECT_FALSE(child("base")->visible());
  // The new digit is added behind the 1 from the first turn, which gives "10".
  EXPECT_EQ(run("click phone.base.p0\nwait 3000\nexpect _txt:text == \"10\"\nexpect phone.base:rotation == 0"), 0)
      << err.str();
}

TEST_F(DialerTest, AHoleAlreadyAtTheStopStillTurnsOneStep) {
  choose(1);
  auto base = dialClip();
  // Of the 120 degrees 10 are left, so the digit comes with the first step. The dial must then
  // return to 110, where this turn began, and not to 0.
  base->setRotation(110);  // hole 1 is one step before the stop
  EXPECT_EQ(run("click phone.base.p1\nframes 1\nexpect $m == 1\nexpect _txt:text == \"1\"\nwait 1000\nexpect "
                "phone.base:rotation == 110"),
            0)
      << err.str();
}

TEST_F(DialerTest, CancelAndBackLeaveForHome) {
  for (const char* control : {"nk.b14", "nb14"}) {
    choose(2);
    EXPECT_EQ(run(std::string("click ") + control + "\nexpect :frame == 2"), 0) << control << ": " << err.str();
  }
}

TEST_F(DialerTest, KeypadShowsCallAndCancelLooks) {
  choose(1);
  EXPECT_EQ(run("expect nk.b13:frame == 1\nexpect nk.b14:frame == 2"), 0) << err.str();
}

// --- HitTest ---

class HitTestTest : public ShellTest {
 protected:
  // The disc goes on the stage because the overlap is worked out in stage coordinates. The
  // returned pointer keeps it alive even after a test removes it from there.
  std::shared_ptr<engine::Shape> disc(double cx, double cy, double r) {
    auto s = std::make_shared<engine::Shape>();
    s->graphics().beginFill(0x3B2A4A);
    s->graphics().drawCircle(cx, cy, r);
    s->graphics().endFill();
    engine.stage().addChild(s);
    return s;
  }
};

TEST_F(HitTestTest, AccuracyZeroOrBelowIsError5001) {
  // The discs clearly overlap, with centres 10 apart and radii of 20, so the error can depend on
  // the accuracy alone.
  auto a = disc(100, 100, 20), b = disc(110, 100, 20);
  for (double accuracy : {0.0, -1.0}) {
    try {
      shell::HitTest::complexHitTestObject(*a, *b, accuracy);
      ADD_FAILURE() << "no error for accuracy " << accuracy;
    } catch (const shell::ArgumentError& e) {
      EXPECT_EQ(e.code(), 5001);
      EXPECT_STREQ(e.what(), "ArgumentError: Error #5001: Invalid value for accuracy");
    }
  }
}

TEST_F(HitTestTest, BoxesThatOverlapWithoutPixelsDoNotTouch) {
  // Two discs on a diagonal: their boxes share a corner square, their pixels do not meet.
  auto a = disc(100, 100, 40), b = disc(170, 170, 40);
  // The boxes run 60 to 140 and 130 to 210 on both axes and share a 10 by 10 square, but the
  // centres are about 99 apart and the radii add up to 80.
  ASSERT_TRUE(a->hitTestObject(*b));
  EXPECT_FALSE(shell::HitTest::complexHitTestObject(*a, *b));
  EXPECT_FALSE(shell::HitTest::complexHitTestObject(*a, *b, 2));
  auto c = disc(150, 150, 40);
  // With c the centres are about 71 apart, less than 80, so the pixels meet, even when drawn at
  // half size with accuracy 0.5.
  EXPECT_TRUE(shell::HitTest::complexHitTestObject(*a, *c));
  EXPECT_TRUE(shell::HitTest::complexHitTestObject(*a, *c, 0.5));
}

TEST_F(HitTestTest, RectanglesAreInStageCoordinatesAndEmptyOffStage) {
  auto a = disc(100, 100, 40), b = disc(150, 100, 40);
  engine::Rectangle box = shell::HitTest::intersectionRectangle(*a, *b);
  // Across, 60 to 140 and 110 to 190 share 110 to 140, a width of 30; both discs span the same 80
  // in height.
  EXPECT_DOUBLE_EQ(box.x, 110);
  EXPECT_DOUBLE_EQ(box.width, 30);
  EXPECT_DOUBLE_EQ(box.height, 80);
  engine::Rectangle both = shell::HitTest::complexIntersectionRectangle(*a, *b);
  // Measured on drawn pixels, hence the tolerances. The lens is about 62 high, since half of it is
  // the root of 40² − 25², about 31.
  EXPECT_NEAR(both.x, 110, 1.5);
  EXPECT_NEAR(both.width, 30, 2);
  EXPECT_LT(both.height, 80);  // the lens between the discs is narrower than the boxes' overlap
  engine.stage().removeChild(b);
  EXPECT_EQ(shell::HitTest::intersectionRectangle(*a, *b).width, 0);
  EXPECT_FALSE(shell::HitTest::complexHitTestObject(*a, *b));
}

TEST_F(HitTestTest, DrawMatrixPutsTheObjectsOriginAtItsStagePlaceLessTheRectangle) {
  auto holder = std::make_shared<engine::Sprite>();
  holder->setX(50);
  holder->setScaleX(2);
  engine.stage().addChild(holder);
  auto inner = std::make_shared<engine::Sprite>();
  inner->setX(10);
  inner->setY(20);
  holder->addChild(inner);
  // The scale is the holder's 2 times the accuracy 2, so a is 4, while d is 1 times 2. The origin
  // lies at 50 + 2 × 10 = 70 across and 20 down; less the rectangle's corner and times 2, both
  // offsets come to 20.
  engine::Matrix m = shell::HitTest::getDrawMatrix(*inner, engine::Rectangle{60, 10, 5, 5}, 2);
  EXPECT_DOUBLE_EQ(m.a, 4);
  EXPECT_DOUBLE_EQ(m.d, 2);
  EXPECT_DOUBLE_EQ(m.tx, (70 - 60) * 2);
  EXPECT_DOUBLE_EQ(m.ty, (20 - 10) * 2);
}

// dial.queue: a tap on a hole while the dial is away lands on the shield; the latest such hole
// waits, lit, and is dialled once the dial is back. Without the setting such taps go.
TEST_F(DialerTest, ATapWhileTheDialIsAwayWaitsLitAndIsDialledWhenItIsBack) {
  for (bool queue : {true, false}) {
    SCOPED_TRACE(queue ? "dial.queue on" : "dial.queue off");
    engine.config().set("dial.queue", queue ? "true" : "false");
    choose(1);
    auto hole = [&](int i) { return PhoneShell::childIn(dialClip(), "p" + std::to_string(i)); };
    // Seven frames in all, fewer than the 12 steps hole 1 needs, so both later taps fall while the
    // dial is still on its way to the stop.
    ASSERT_EQ(run("click phone.base.p1\nframes 3\nclick phone.base.p5\nframes 3\nclick phone.base.p7\nframes 1"), 0)
        << err.str();
    EXPECT_EQ(phone->getChild<engine::TextField>("_txt")->text(), "");
    EXPECT_TRUE(hole(5)->filters().empty()) << "only the latest tap waits";
    EXPECT_EQ(hole(7)->filters().size(), queue ? 1u : 0u);
    // The wait has to cover the rest of hole 1's turn and, with the queue on, a whole turn for
    // hole 7.
    EXPECT_EQ(run("wait 7000\nexpect base:visible == false\nexpect phone.base:rotation == 0"), 0) << err.str();
    EXPECT_EQ(phone->getChild<engine::TextField>("_txt")->text(), queue ? "17" : "1");
    EXPECT_TRUE(hole(7)->filters().empty());
  }
}
