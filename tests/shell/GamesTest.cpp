#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "tests/shell/ShellFixture.h"

// Hosting the games: the containers, the opening pass-throughs, back and play again, the
// pointer on the story screen and the turned view.

namespace {
// A stand-in game: a 640 × 480 canvas with a play-again button and another button.
std::shared_ptr<engine::DisplayObject> fakeGame() {
  auto game = std::make_shared<engine::Sprite>();
  game->graphics().beginFill(0x9AD8F5);
  game->graphics().drawRect(0, 0, 640, 480);
  game->graphics().endFill();
  // The buttons cover 300 to 380 and 100 to 180 across and do not overlap, so a click hits just
  // one. The second lets a test show that a press elsewhere in the game does not count as play
  // again.
  for (auto [name, x] : {std::pair{"playAgain_btn", 300.0}, std::pair{"other_btn", 100.0}}) {
    auto b = std::make_shared<engine::Sprite>();
    b->setName(name);
    b->graphics().beginFill(0xE84A5F);
    b->graphics().drawRect(0, 0, 80, 80);
    b->graphics().endFill();
    b->setX(x);
    b->setY(200);
    game->addChild(b);
  }
  return game;
}
}  // namespace

class GameTest : public ShellTest {
 protected:
  void SetUp() override {
    // The factories capture this pointer by value and add to the fixture's own counter, so a test
    // can tell a restarted game from one that was kept.
    int* made = &created;
    for (const char* name : {"Preloader1", "Application1", "Application3"})
      engine.classes().registerClass(name, [made](engine::Context&) {
        ++*made;
        return fakeGame();
      });
    ShellTest::SetUp();
    phone->gotoAndStop("s1");
  }
  // The link screen after chat 3 with its link shown and scrolled into the window.
  void openShoppingLink() {
    // Both fields are set before s24 is entered, so that the screen opens with them in place.
    phone->ic = 3;
    phone->mSA = {0, 16, -250};
    phone->gotoAndStop("s24");
  }
  int created = 0;
};

TEST_F(GameTest, ShoppingPassesItsOpeningWithinTwoFramesAndRunsTurnedOnScreen18) {
  openShoppingLink();
  EXPECT_EQ(run(R"(
click ma.a3
expect :frame == 16
expect $ENT[1] == 1
expect $preloaderw == true
)"),
            0)
      << err.str();
  EXPECT_EQ(phone->preloaderw->parent(), nullptr);  // it took itself out at once
  // One frame each leads to 17 and 18; the three further frames show that 18 is where it stays.
  EXPECT_EQ(run(R"(
frames 1
expect :frame == 17
frames 1
expect :frame == 18
frames 3
expect :frame == 18
expect mc14:rotation == 90
expect mc14.#0:exists == true
expect nb14:frame == 3
)"),
            0)
      << err.str();
  // The container's 90 and the view's 270 add up to a full turn.
  EXPECT_EQ(engine.stage().viewTurn(), 270);
  EXPECT_EQ(run("click nb14\nexpect :frame == 2"), 0) << err.str();
  EXPECT_EQ(engine.stage().viewTurn(), 0);
}

TEST_F(GameTest, WorkoutPassesItsOpeningToScreen21) {
  phone->gotoAndStop("s26");
  // Set between two visits: s1 is passed so that s26 is entered again with the new value.
  phone->ic1 = 2;
  phone->gotoAndStop("s1");
  phone->gotoAndStop("s26");
  EXPECT_EQ(
      run("click ma.a2\nexpect :frame == 19\nexpect $ENT[3] == 1\nframes 2\nexpect :frame == 21\n"
          "expect mc15:rotation == 90\nexpect mc15.#0:exists == true\nclick mc15.#0.other_btn\nexpect :frame == 21\n"
          "click nb14\nexpect :frame == 2"),
      0)
      << err.str();
}

TEST_F(GameTest, PlayAgainMarksTheGameRestartsItAndKillsItsLink) {
  openShoppingLink();
  EXPECT_EQ(run("click ma.a3\nframes 2\nexpect :frame == 18"), 0) << err.str();
  // Read once the first game is running, so the difference below counts the restart alone.
  int before = created;
  EXPECT_EQ(
      run("click mc14.#0.other_btn\nexpect :frame == 18\nexpect $BBArr1[2] == 0\n"
          "click mc14.#0.playAgain_btn\nexpect $BBArr1[2] == 1\nexpect :frame == 16\nexpect @sound.playing == \"\"\n"
          "frames 2\nexpect :frame == 18\nexpect mc14.#0:exists == true"),
      0)
      << err.str();
  EXPECT_EQ(created, before + 1);
  EXPECT_EQ(run("click nb14\nclick start_btn1"), 0) << err.str();
  phone->gotoAndStop("s24");
  // The mark left by play again makes the link dead: the click that led to frame 16 before now
  // stays on s24.
  EXPECT_EQ(run("click ma.a3\nexpect :label == \"s24\""), 0) << err.str();
}

TEST_F(GameTest, TheStoryHidesThePointerExceptOverTheBackButtonAndGivesItBackOnLeaving) {
  phone->gotoAndStop("s40");
  // The last move goes to the very point that hid the pointer during the story, so hiding that
  // outlived the screen would show here.
  EXPECT_EQ(run(R"(
click ma.a2
expect mc1:rotation == 90
expect mc1.#0:exists == true
move 240 300
expect @pointer.visible == false
move nb14.mc
expect @pointer.visible == true
move 240 300
expect @pointer.visible == false
click mc1.#0.playAgain_btn
expect $BBArr1[1] == 1
expect :label == "s28"
expect mc1.#0:exists == true
move 240 300
click nb14
expect :frame == 2
expect @pointer.visible == true
move 240 300
expect @pointer.visible == true
)"),
            0)
      << err.str();
}

TEST_F(GameTest, AGameScreenWithoutItsGameStaysEmpty) {
  engine.classes().registerClass("Application3",
                                 [](engine::Context&) { return std::shared_ptr<engine::EventDispatcher>(); });
  phone->gotoAndStop("s32");
  engine.runFrames(2);
  EXPECT_EQ(phone->currentFrame(), 21);
  EXPECT_EQ(phone->getChild<engine::DisplayObjectContainer>("mc15")->numChildren(), 0);
}

TEST_F(GameTest, TheViewStaysUnturnedWhenTheSettingIsOff) {
  // Written before the screen is entered, since entering it is what would turn the view.
  engine.config().set("view.turn_games", "false");
  phone->gotoAndStop("s28");
  EXPECT_EQ(engine.stage().viewTurn(), 0);
}
