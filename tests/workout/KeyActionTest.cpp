#include "engine/sound/SoundMixer.h"
#include "tests/workout/WorkoutFixture.h"

// The end of a key action and what leaving the stage leaves behind.

namespace {
const char* kKeyActionStarts = "# Down first does nothing; Up held counts once";

std::string combos(int n, unsigned first, unsigned second) {
  std::string s;
  for (int i = 0; i < n; ++i) s += "key " + std::to_string(first) + "\nkey " + std::to_string(second) + "\n";
  return s;
}
}  // namespace

// The timeline control reports no arrival for a run to the frame the subject already shows:
// the action must end all the same and pass on to the next.
TEST_F(WorkoutTest, TheFinalComboOnTheSubjectsLastFrameStillEndsTheAction) {
  ASSERT_EQ(run(road("", kKeyActionStarts)), 0) << err.str();
  ASSERT_EQ(screen()->currentFrame(), 3);
  ASSERT_EQ(run(combos(14, 38, 40)), 0) << err.str();
  auto hero = find("hero");
  ASSERT_TRUE(hero);
  hero->gotoAndStop(hero->totalFrames());
  ASSERT_EQ(run(combos(1, 38, 40) + "expect $_information.counterComboKeys == 15\nwait 2100\n"), 0) << err.str();
  EXPECT_EQ(screen()->currentFrame(), 4);
  EXPECT_EQ(game->_information.locations["location_1"].currentAction, 4);
}

TEST_F(WorkoutTest, TheFinalComboRunsTheSubjectToItsLastFrameBeforePassingOn) {
  ASSERT_EQ(run(road("", kKeyActionStarts) + combos(15, 38, 40)), 0) << err.str();
  auto hero = find("hero");
  ASSERT_TRUE(hero);
  ASSERT_EQ(run("frames 3\n"), 0);
  EXPECT_GT(hero->currentFrame(), 1);
  EXPECT_EQ(screen()->currentFrame(), 3);
  ASSERT_EQ(run("frames 30\n"), 0);
  EXPECT_EQ(hero->currentFrame(), hero->totalFrames());
  ASSERT_EQ(run("wait 2100\n"), 0);
  EXPECT_EQ(screen()->currentFrame(), 4);
}

// Leaving the stage mid-intro, mid-exercise or mid-sparkles ends every listening, delay, tween
// and run.
TEST_F(WorkoutTest, LeavingTheStageLeavesNothingRunning) {
  for (const std::string& road :
       {std::string("frames 2\nclick **.play_btn\nwait 1100\nframes 10\n"),
        WorkoutTest::road("", kKeyActionStarts) + "key 38\nkey 40\nframes 2\n",
        WorkoutTest::road("", "expect $screen == \"DressupScreen3\"") + "click **.dress_3\nframes 3\n"}) {
    SCOPED_TRACE(road.substr(0, 40));
    engine.stage().removeChild(game);
    SetUp();
    ASSERT_EQ(run(road), 0) << err.str();
    // As the phone leaves a game: off the display list, every sound stopped.
    engine.stage().removeChild(game);
    engine.context().mixer().stopAll();
    engine.runFrames(2);
    EXPECT_EQ(engine.tweens().activeCount(), 0u);
    EXPECT_EQ(engine.enterFrameBroadcast().size(), 0u);
    EXPECT_EQ(engine.pendingTasks(), 0u);
    EXPECT_FALSE(engine.stage().hasEventListener("keyDown"));
  }
}
