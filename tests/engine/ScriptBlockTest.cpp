/*
 * Runs scripts with repeat and until against a small pad scene and checks the exit status, the
 * frames spent and the exact error text. Frame counts and pad positions carry on between runs in
 * the same world, so the table-driven tests build a fresh world for each case. A condition not met
 * in time ends in kFailed, while a line or block that cannot run ends in kBroken. Line numbers in
 * the messages count from 1 within the script given to run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/MovieClip.h"
#include "tests/engine/ScriptPadWorld.h"

using engine::ScriptDriver;
using scripttest::eventsOf;
using scripttest::PadWorld;

namespace {

// The pad world with a ten-frame clip playing beside the pad.
struct ClipWorld : PadWorld {
  // The clip must be named, as scripts reach it by that name in clip:frame.
  ClipWorld() {
    auto timeline = std::make_shared<engine::Timeline>();
    timeline->totalFrames = 10;
    auto clip = std::make_shared<engine::MovieClip>(timeline);
    clip->setName("clip");
    root->addChild(clip);
  }
};

// Counts log lines by the text ": click ", whichever object they name.
size_t clicks(const std::vector<std::string>& log) {
  return std::count_if(log.begin(), log.end(),
                       [](const std::string& l) { return l.find(": click ") != std::string::npos; });
}

TEST(ScriptBlock, ARepeatRunsItsLinesNTimesAndRepeatsNest) {
  PadWorld world;
  // The block repeated 0 times holds an unknown command on purpose: a line no round reaches is not
  // an error.
  ASSERT_EQ(world.run("repeat 3\n"
                      "  click pad\n"
                      "  # a comment inside\n"
                      "  repeat 2\n"
                      "    frames 1\n"
                      "  end\n"
                      "end\n"
                      "repeat 0\n"
                      "  not a command\n"
                      "end\n"),
            0)
      << world.err;
  // One click in each of 3 outer rounds; the frames are 3 x 2 = 6, so the click itself costs none.
  EXPECT_EQ(clicks(world.log), 3u);
  EXPECT_EQ(world.engine.frameCount(), 6);

  // Here the repeat and the same lines written out by hand must give equal events, the inner moves
  // coming after the drag of their own outer round.
  EXPECT_EQ(eventsOf("repeat 2\ndrag pad pad + 0 10 2\nrepeat 2\nmove 5 5\nend\nend\n"),
            eventsOf("drag pad pad + 0 10 2\nmove 5 5\nmove 5 5\ndrag pad pad + 0 10 2\nmove 5 5\nmove 5 5\n"));
}

TEST(ScriptBlock, AFailureInARepeatNamesItsLineAndEveryRound) {
  PadWorld world;
  // Each inner round drags the pad 10 pixels down: the third finds it at 130.
  EXPECT_EQ(world.run("repeat 2\n"
                      "  repeat 5\n"
                      "    drag pad pad + 0 10 1\n"
                      "    expect pad:y < 130\n"
                      "  end\n"
                      "end\n"),
            ScriptDriver::kFailed);
  // The rounds are listed from the innermost repeat outwards, each with the line its repeat stands
  // on.
  EXPECT_EQ(world.err,
            "FAIL line 4: pad:y = 130, expected < 130\n"
            "  in round 3 of 5 of the repeat on line 2\n"
            "  in round 1 of 2 of the repeat on line 1\n");
}

TEST(ScriptBlock, UntilRunsFramesUntilItHolds) {
  ClipWorld world;
  // The clip is on frame 1 before anything runs, and the engine's fifth frame is the one that
  // shows its frame 5.
  ASSERT_EQ(world.run("until clip:frame == 5\n"), 0) << world.err;
  EXPECT_EQ(world.engine.frameCount(), 5);
  ASSERT_EQ(world.run("until clip:frame >= 1\n"), 0) << world.err;
  EXPECT_EQ(world.engine.frameCount(), 5) << "a condition that holds already runs no frame";

  // An object that is not there yet is waited for; it comes 800 ms after frame 5, at the time
  // of frame 29, just before it.
  world.engine.scheduler().scheduleAfter(800'000, [&] {
    auto late = testshapes::box(7, 0, 10, 10, 0, "late");
    world.root->addChild(late);
  });
  ASSERT_EQ(world.run("until late:x == 7 100\n"), 0) << world.err;
  // Frame 5 falls at 166667 microseconds; 800000 more make 966667, which is 29 frames at 30 a
  // second.
  EXPECT_EQ(world.engine.frameCount(), 29);
}

TEST(ScriptBlock, AnUntilThatDoesNotHoldInTimeFailsWithItsLine) {
  struct Case {
    std::string script, err;
    int64_t frames;
  };
  // The number after the value caps the wait, and leaving it out means 900. The first case spends
  // 1 + 20 = 21 frames, its last line never running. With a cap of 0 the condition is still
  // tested, but no frame passes.
  const std::vector<Case> cases = {
      {"frames 1\nuntil pad:x > 100 20\nframes 1\n", "FAIL line 2: pad:x = 100, expected > 100 within 20 frames\n", 21},
      {"until pad:x > 100\n", "FAIL line 1: pad:x = 100, expected > 100 within 900 frames\n", 900},
      {"until gone:x == 1 3\n", "FAIL line 1: gone:x: no object at \"gone\", expected == 1 within 3 frames\n", 3},
      {"until pad:x == \"far\" 0\n", "FAIL line 1: pad:x = 100, expected == \"far\" within 0 frames\n", 0},
  };
  for (const auto& c : cases) {
    PadWorld world;
    EXPECT_EQ(world.run(c.script), ScriptDriver::kFailed) << c.script;
    EXPECT_EQ(world.err, c.err);
    EXPECT_EQ(world.engine.frameCount(), c.frames) << c.script;
  }
}

TEST(ScriptBlock, BadBlocksAndLateStartUpLinesCannotRun) {
  const std::string untilUsage =
      "until needs EXPR OP VALUE and at most how many frames to wait, as in \"until :label == \\\"s1\\\" 300\" (OP: "
      "==, !=, <, <=, >, >=, contains, !contains; without the frames it waits up to 900)";
  struct Case {
    std::string script, err;
  };
  const std::vector<Case> cases = {
      {"frames 1\nrepeat 2\nframes 1\nrepeat 1\nend\n",
       "line 2: this repeat has no end: close its lines with a line \"end\"\n"},
      {"frames 1\nend\n", "line 2: this end closes no repeat: remove it, or open the block with \"repeat N\"\n"},
      {"repeat many\nend\n", "line 1: repeat needs a whole number of rounds, as in \"repeat 8\"\n"},
      {"repeat 2\nframes 1\nclik pad\nend\n",
       "line 3: unknown command \"clik\" (commands: frames, wait, down, up, move, "
       "click, drag, rub, hold, keydown, keyup, key, deactivate, activate, view, "
       "screenshot, print, expect, until, repeat, end, done)\n"
       "  in round 1 of 2 of the repeat on line 1\n"},
      {"until pad:x >\n", "line 1: " + untilUsage + "\n"},
      {"until pad:x > 1 soon\n", "line 1: " + untilUsage + "\n"},
      {"until @nope == 1\n",
       "line 1: unknown probe @nope (probes: @ads.fullscreen, @ads.video, @engine.channels, "
       "@engine.enterFrame, @engine.listeners, @engine.objects, @engine.rasterBytes, @engine.timers, "
       "@engine.tweens, @opened, @pointer.over, @pointer.visible, @sound.playing, @sound.started, @sound.volume, "
       "@voice.duck, @voice.speaking, @voice.spoken, @store.RECORD.FIELD)\n"},
      {"frames 1\nseed 4\n",
       "line 2: seed belongs at the top of the script, before the first command: the app reads "
       "it before it starts\n"},
      {"repeat 1\nmute\nend\n",
       "line 2: mute belongs at the top of the script, before the first command: the app "
       "reads it before it starts\n  in round 1 of 1 of the repeat on line 1\n"},
  };
  for (const auto& c : cases) {
    PadWorld world;
    EXPECT_EQ(world.run(c.script), ScriptDriver::kBroken) << c.script;
    EXPECT_EQ(world.err, c.err);
  }
  // A repeat is read whole before it runs, so a block without its end runs none of its lines.
  PadWorld world;
  world.run("repeat 2\nframes 1\n");
  EXPECT_EQ(world.engine.frameCount(), 0);
}

// Repeats nest as deep as the limit and no deeper; a file nested far deeper (as a fuzzer writes
// it) is refused as it is read, before its nesting costs time or stack.
TEST(ScriptBlock, RepeatsNestUpToTheirLimitAndNoDeeper) {
  // With one round at each level, the single inner line runs once at any depth, so the frame count
  // does not depend on the nesting.
  auto nested = [](int depth) {
    std::string s;
    for (int i = 0; i < depth; i++) s += "repeat 1\n";
    s += "frames 1\n";
    for (int i = 0; i < depth; i++) s += "end\n";
    return s;
  };
  {
    PadWorld world;
    EXPECT_EQ(world.run(nested(ScriptDriver::kMaxRepeatDepth)), ScriptDriver::kPassed) << world.err;
    EXPECT_EQ(world.engine.frameCount(), 1);
  }
  for (int depth : {ScriptDriver::kMaxRepeatDepth + 1, 50000}) {
    PadWorld world;
    EXPECT_EQ(world.run("frames 1\n" + nested(depth)), ScriptDriver::kBroken);
    EXPECT_EQ(world.err, "line " + std::to_string(ScriptDriver::kMaxRepeatDepth + 2) +
                             ": repeats nested too deeply: at most 100 may stand inside each other\n");
    EXPECT_EQ(world.engine.frameCount(), 1) << "nothing of the block ran";
  }
}

TEST(ScriptBlock, StartUpLinesAtTheTopAreLeftToTheApp) {
  PadWorld world;
  // Comments and blank lines between the start-up lines do not end the top of the script. Only the
  // last line is a command for the driver, hence one frame.
  EXPECT_EQ(world.run("# a recording\nseed 4\n\nset ads.enabled=false\nmute\ndemo engine\nframes 1\n"), 0) << world.err;
  EXPECT_EQ(world.engine.frameCount(), 1);
}

}  // namespace
