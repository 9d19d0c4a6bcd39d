/*
 * Plays the three chats by pressing send and checks the column, the scroll thumb and the phone's
 * counters after an exchange. The list of started sounds serves as the clock: "sk5" marks the end
 * of an exchange and "sk2" one reply bubble. The list keeps growing, so counts are compared with a
 * reading taken earlier. Positions and counters kept on the phone outlive a visit, so several
 * tests leave a chat and open it again to see them restored.
 */
#include <algorithm>

#include "tests/shell/ShellFixture.h"

// The three chats: one exchange step by step, the double replies of each chat, leaving and
// coming back, the end of a chat and the scroll thumb.

namespace {
// Compares whole names and narrows the result to int, so that differences can be checked against
// plain ints: {"sk2", "sk5", "sk2"} gives 2 for "sk2".
int count(const std::vector<std::string>& names, const std::string& name) {
  return static_cast<int>(std::count(names.begin(), names.end(), name));
}
}  // namespace

class ChatTest : public ShellTest {
 protected:
  // Presses send and runs frames until the exchange is done (its "sk5" has played).
  void exchange() {
    // Read before the click, because earlier exchanges have left their own "sk5" in the list:
    // after three exchanges this is 3 and the loop waits for 4.
    int done = count(engine.mixer().startedNames(), "sk5");
    ASSERT_EQ(run("click btn2"), 0) << err.str();
    // The cap of 600 frames keeps an exchange that does not end from hanging the test.
    for (int frame = 0; frame < 600 && count(engine.mixer().startedNames(), "sk5") == done; ++frame)
      engine.runFrames(1);
    // A fatal failure here returns from this helper alone; the calling test goes on with its next
    // statement.
    ASSERT_EQ(count(engine.mixer().startedNames(), "sk5"), done + 1);
  }
};

TEST_F(ChatTest, AFreshChatIsBlankAndIgnoresTheThumb) {
  openChat(1);
  EXPECT_EQ(run(R"(
expect ma.h1:frame == 9
expect ma.h8:frame == 9
expect ma.c8:frame == 9
expect ma.c9:frame == 10
expect ma.w1:visible == false
expect ma.w12:visible == false
expect ma.w1:frame == 5
expect Qmsg.mc:frame == 1
expect btn1:visible == false
expect btn2:frame == 2
expect start_btn1:visible == false
expect w1.d:frame == 1
down s.s1
move 440 400
up 440 400
expect s.s1:y == 3
)"),
            0)
      << err.str();
}

TEST_F(ChatTest, OneExchangeRevealsTheMessageThenTheReplyAndEndsWithTheNextPreview) {
  openChat(1);
  // The waits of 990 and 20 bracket the reply: c1 is still blank after the first and shown after
  // the second, so a reply that is too early or too late fails.
  EXPECT_EQ(run(R"(
click btn2
expect @sound.started contains "sk1"
expect $bn1 == 1
expect ma.h1:frame == 1
expect Qmsg.mc:frame == 9
expect base:visible == true
frames 5
expect ma:y == 156
expect s.s1:y == 8
wait 990
expect ma.c1:frame == 9
wait 20
expect ma.c1:frame == 1
expect @sound.started contains "sk2"
expect w1.d.d.d.d:frame > 1
wait 3000
expect @sound.started contains "sk5"
expect Qmsg.mc:frame == 2
expect base:visible == false
expect w1.d.d.d.d:frame == 1
expect s.s1:y == 28.8
expect $vc1[3] == 28.8
)"),
            0)
      << err.str();
  // Slot 2 of vc1 keeps the column's place and slot 3, checked in the script, the thumb's.
  EXPECT_DOUBLE_EQ(phone->vc1[2], child("ma")->y());
}

TEST_F(ChatTest, EachChatSendsItsSecondBubblesOnItsOwnExchanges) {
  struct Case {
    int chat;
    std::vector<int> doubles;
    const char* activity;
  };
  for (const Case& c :
       {Case{1, {2, 5, 6}, "w1.d.d.d.d"}, Case{2, {2, 5, 6}, "w2.d.d.d.d.d"}, Case{3, {2, 4, 6}, "w3.d.d.d"}}) {
    phone->gotoAndStop("s1");
    openChat(c.chat);
    // A reference, so that reading vcc after an exchange sees the new value; a copy would stay the
    // same and seen would remain empty.
    int& vcc = c.chat == 1 ? phone->vcc1 : c.chat == 2 ? phone->vcc2 : phone->vcc3;
    std::vector<int> seen;
    for (int exchange = 1; exchange <= 8; ++exchange) {
      int replies = count(engine.mixer().startedNames(), "sk2");
      int before = vcc;
      // The loop variable hides the method of the same name, hence this->.
      this->exchange();
      if (vcc != before) seen.push_back(exchange);
      // The counter and the sounds must agree: in chat 1, exchange 2 moves vcc1 and plays "sk2"
      // twice, while exchange 3 leaves it alone and plays it once.
      EXPECT_EQ(count(engine.mixer().startedNames(), "sk2") - replies, vcc != before ? 2 : 1)
          << "chat " << c.chat << " exchange " << exchange;
    }
    EXPECT_EQ(seen, c.doubles) << "chat " << c.chat;
    EXPECT_EQ(run("expect " + std::string(c.activity) + ":frame == 1"), 0) << err.str();
    engine.advance(2000);  // the move to the invitation
    phone->gotoAndStop("s1");
    openChat(c.chat);
    EXPECT_EQ(run("expect ma.w1:visible == true\nexpect ma.w11:visible == true\nexpect ma.w12:visible == true\n"
                  "expect ma.h8:frame == 8\nexpect ma.c8:frame == 8\nexpect Qmsg.mc:frame == 10\nexpect "
                  "start_btn1:visible == true"),
              0)
        << "chat " << c.chat << ": " << err.str();
  }
}

TEST_F(ChatTest, LeavingAChatAndComingBackRestoresItsMessagesAndScroll) {
  openChat(2);
  for (int i = 0; i < 3; ++i) exchange();
  double columnY = child("ma")->y();
  EXPECT_EQ(run("click nb14\nexpect :frame == 2\nclick w2\nexpect :label == \"s11\""), 0) << err.str();
  // After three exchanges h3 and c3 stand on their own number, h4 is still blank at 9 and the
  // preview shows 4. Chat 2 has had its double on exchange 2, so w1 is visible, but the next comes
  // on 5, so w11 is not.
  EXPECT_EQ(run(R"(
expect ma.h3:frame == 3
expect ma.c3:frame == 3
expect ma.h4:frame == 9
expect ma.w1:visible == true
expect ma.w11:visible == false
expect Qmsg.mc:frame == 4
expect s.s1:y == 93.8
expect w2.d:frame == 2
)"),
            0)
      << err.str();
  EXPECT_DOUBLE_EQ(child("ma")->y(), columnY);
  EXPECT_DOUBLE_EQ(phone->scMax1, 93.8);
  EXPECT_DOUBLE_EQ(phone->coMax1, columnY);
}

TEST_F(ChatTest, TheEighthExchangeLeadsToTheInvitationAndLaterTheSendButtonToTheLinkOrHome) {
  struct Case {
    int chat;
    const char* invitation;
    const char* link;
    int followUp;
  };
  for (Case c : {Case{1, "s39", "s40", 6}, Case{2, "s25", "s26", 5}, Case{3, "s23", "s24", 4}}) {
    phone->gotoAndStop("s1");
    openChat(c.chat);
    for (int i = 0; i < 8; ++i) exchange();
    EXPECT_TRUE(child("base")->visible());
    // The two waits bracket the move: at 1990 the chat's own frame, 7 for chat 1, still stands,
    // and 20 later the invitation does.
    EXPECT_EQ(run("expect Qmsg.mc:frame == 10\nwait 1990\nexpect :frame == " + std::to_string(6 + c.chat) +
                  "\nwait 20\nexpect :label == \"" + c.invitation + "\""),
              0)
        << "chat " << c.chat << ": " << err.str();

    openChat(c.chat);
    EXPECT_TRUE(child("start_btn1")->visible());
    // Cleared first, so that the 1 checked afterwards must come from this click.
    phone->cuD = 0;
    EXPECT_EQ(run(std::string("click btn2\nexpect :label == \"") + c.link + "\"\nexpect $cuD == 1"), 0) << err.str();
    // With this entry set, the same button goes home instead of to the link; the index runs 6, 5,
    // 4 for chats 1, 2, 3.
    phone->BBArr1[c.followUp] = 1;
    openChat(c.chat);
    EXPECT_EQ(run("click btn2\nexpect :label == \"s1\""), 0) << err.str();
  }
}

TEST_F(ChatTest, TheThumbScrollsBackAndSnapsBackBelowTheLastExchange) {
  openChat(1);
  for (int i = 0; i < 2; ++i) exchange();
  double columnY = child("ma")->y();
  auto thumb = shell::PhoneShell::childIn(child("s"), "s1");
  ASSERT_DOUBLE_EQ(thumb->y(), 65.8);
  // Dragging up shows earlier messages: the column comes down.
  EXPECT_EQ(run("down s.s1\nmove 440 240\nframes 1\nexpect s.s1:y < 65.8\nexpect s.s1:x == 4"), 0) << err.str();
  // Y grows downwards, so a thumb that moves up to a smaller y must give the column a larger one.
  EXPECT_GT(child("ma")->y(), columnY);
  // Dragging below the last exchange's place puts everything back and ends the drag.
  EXPECT_EQ(
      run("move 440 400\nframes 1\nexpect s.s1:y == 65.8\nmove 440 230\nframes 1\nexpect s.s1:y == 65.8\nup 440 230"),
      0)
      << err.str();
  EXPECT_DOUBLE_EQ(phone->r.height, 250);
}

// A column that stands scrolled past its next element when an exchange begins (left displaced)
// still ends the exchange: the element counts as come to the line, and the chat does not scroll
// on for ever behind its shield.
TEST_F(ChatTest, AnExchangeEndsWhenItsBubbleStandsPastTheLineAlready) {
  openChat(1);
  exchange();
  auto column = phone->getChildByName("ma");
  ASSERT_NE(column, nullptr);
  // A smaller y lifts the column, which puts the next element far above the line it would normally
  // scroll up to.
  column->setY(column->y() - 2000);
  exchange();
  EXPECT_EQ(run("expect base:visible == false\nexpect $bn1 == 2"), 0) << err.str();
}
