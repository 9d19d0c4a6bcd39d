#include "app/ClassList.h"
#include "engine/raster/Filters.h"
#include "tests/shell/ShellFixture.h"

// The dialler's teaching aid on the real art: the chosen friend's number on a card the picture
// carries, and the glow on the next digit, on the card and on the dial.
class DialHintTest : public ShellTest {
 protected:
  DialHintTest() : ShellTest(options(TOYPHONE_SOURCE_DIR "/art")) { app::registerAllClasses(engine.classes()); }

  void openDialer(int friendNumber) {
    phone->gm = friendNumber;
    phone->gotoAndStop("s6");
    engine.runFrames(1);
  }
  std::shared_ptr<engine::MovieClip> card() { return shell::PhoneShell::clipIn(child("gst"), "hint"); }
  // The digits on the card, read from the slots' frames (frame 1 shows 0).
  std::string cardDigits() {
    std::string digits;
    for (int i = 1; i <= 5; ++i)
      if (auto slot = shell::PhoneShell::clipIn(card(), "d" + std::to_string(i)))
        digits += std::to_string(slot->currentFrame() - 1);
    return digits;
  }
  // Which card slots (1..5) and which dial holes (0..9) glow, as "slot/hole", "" for none.
  std::string glowing() {
    std::string lit;
    for (int i = 1; i <= 5; ++i)
      if (!shell::PhoneShell::clipIn(card(), "d" + std::to_string(i))->filters().empty()) lit += std::to_string(i);
    lit += "/";
    auto dial = shell::PhoneShell::childIn(child("phone"), "base");
    for (int digit = 0; digit <= 9; ++digit)
      if (!shell::PhoneShell::childIn(shell::PhoneShell::childIn(dial, "p" + std::to_string(digit)), "face")
               ->filters()
               .empty())
        lit += std::to_string(digit);
    return lit;
  }
  void dial(int hole) { ASSERT_EQ(run("click phone.base.p" + std::to_string(hole) + "\nwait 3500\n"), 0) << err.str(); }
};

TEST_F(DialHintTest, ThePictureCarriesEachFriendsNumber) {
  const char* numbers[] = {"", "52064", "61592", "73418"};
  for (int n = 1; n <= 3; ++n) {
    openDialer(n);
    ASSERT_TRUE(card()) << n;
    EXPECT_EQ(cardDigits(), numbers[n]);
    EXPECT_EQ(phone->dialHint, 1);
    EXPECT_EQ(glowing(), std::string("1/") + numbers[n][0]);
    phone->gotoAndStop("s1");
  }
}

TEST_F(DialHintTest, TheGlowMovesOnWithEachDigitAndStartsAgainAfterAWrongNumber) {
  openDialer(2);  // Bear, 61592
  dial(6);
  EXPECT_EQ(glowing(), "2/1");
  dial(1);
  EXPECT_EQ(glowing(), "3/5");
  dial(3);  // off the number: nothing to follow until it starts again
  EXPECT_EQ(phone->dialHint, 0);
  EXPECT_EQ(glowing(), "/");
  EXPECT_EQ(run("click nk.b13\nexpect _txt:text == \"\"\n"), 0) << err.str();
  EXPECT_EQ(glowing(), "1/6");
  for (int hole : {6, 1, 5, 9, 2}) dial(hole);
  EXPECT_EQ(glowing(), "/") << "the whole number is dialled: nothing more to light";
  EXPECT_EQ(run("click nk.b13\nexpect :label == \"s3\"\n"), 0) << err.str();
}

TEST_F(DialHintTest, AParentCanSwitchItOff) {
  engine.config().set("dial.hint", "false");
  openDialer(1);
  EXPECT_FALSE(card());
  EXPECT_EQ(phone->dialHint, 0);
  dial(5);
  EXPECT_EQ(run("expect _txt:text == \"5\"\n"), 0) << err.str();
}
