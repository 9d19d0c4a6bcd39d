/*
 * Runs two timeline controllers over movie clips and checks how they step, arrive, stop and let
 * go. The `ru` one is built on a clip and then sent off by goTo, again and again if wanted; the
 * `ru3` one starts its run in its constructor. Time moves on through engine.runFrames, one step of
 * a run per frame. The callback comes before the last move, so a recorded arrival holds the frame
 * the clip is leaving, not the target.
 */
#include <optional>
#include <string>
#include <vector>

#include "tests/toolkit/ToolkitFixture.h"
#include "toolkit/ru/timeline/TimelineControl.h"
#include "toolkit/ru3/timeline/TimelineControl.h"

namespace {

// One arrival as the callback saw it, with the frame the clip showed at that moment.
struct Arrival {
  uint32_t frame;
  std::optional<std::string> label;
  int shown;
  bool operator==(const Arrival&) const = default;
};

class TimelineControlTest : public ToolkitTest {
 protected:
  std::vector<Arrival> arrivals;
  std::shared_ptr<engine::MovieClip> mc;

  // The clip is read through `this` when the callback fires, not when record() is called, so mc
  // must be set by then.
  toolkit::ArrivalCallback record() {
    return [this](uint32_t f, const std::optional<std::string>& l) { arrivals.push_back({f, l, mc->currentFrame()}); };
  }
};

TEST_F(TimelineControlTest, TargetOnTheCurrentFrameStartsNothing) {
  mc = clip(20);
  mc->gotoAndStop(7);
  ru::tolvanek::TimelineControl shop(mc);
  shop.goTo(7, 1, record());
  ru3::tolvanek::TimelineControl workout(mc, 7, 1, record());
  engine.runFrames(30);
  EXPECT_TRUE(arrivals.empty());
  EXPECT_FALSE(shop.running());
  EXPECT_FALSE(workout.running());
  EXPECT_EQ(mc->currentFrame(), 7);
}

// A goTo to the shown frame is dropped whole, its speed and callback with it. At speed 4 the run
// would go 3, 7 and arrive from 7; the recorded 9 shows that it kept its speed of 1.
TEST_F(TimelineControlTest, GotoTheShownFrameLeavesARunGoing) {
  mc = clip(20);
  ru::tolvanek::TimelineControl c(mc);
  c.goTo(10, 1, record());
  engine.runFrames(2);
  ASSERT_EQ(mc->currentFrame(), 3);
  c.goTo(3, 4, [](uint32_t, const std::optional<std::string>&) { ADD_FAILURE() << "not stored"; });
  engine.runFrames(20);
  EXPECT_EQ(arrivals, (std::vector<Arrival>{{10, std::nullopt, 9}}));
  EXPECT_EQ(mc->currentFrame(), 10);
}

TEST_F(TimelineControlTest, StepsToALabelOneFramePerTickAndCallsBackBeforeTheLastMove) {
  mc = clip(60, {{"end", 40}});
  ru::tolvanek::TimelineControl c(mc);
  c.goTo("end", 1, record());
  EXPECT_EQ(mc->currentFrame(), 1) << "the clip does not move before the first display frame";
  // 38 steps from frame 1 give 39; the next tick has 40 within reach, calls back and then moves.
  for (int k = 1; k <= 38; ++k) {
    engine.runFrames(1);
    ASSERT_EQ(mc->currentFrame(), 1 + k);
  }
  EXPECT_TRUE(arrivals.empty());
  engine.runFrames(1);
  EXPECT_EQ(arrivals, (std::vector<Arrival>{{40, "end", 39}}));
  EXPECT_EQ(mc->currentFrame(), 40);
  EXPECT_FALSE(c.running());
  engine.runFrames(5);
  EXPECT_EQ(arrivals.size(), 1u);
  EXPECT_EQ(mc->currentFrame(), 40);
}

TEST_F(TimelineControlTest, ASpeedBeyondTheDistanceLandsOnTheTargetInOneStepBothWays) {
  mc = clip(10);
  ru::tolvanek::TimelineControl c(mc);
  // 1 + 5 is past 3, so the step is cut short at the target.
  c.goTo(3, 5, record());
  engine.runFrames(1);
  EXPECT_EQ(arrivals, (std::vector<Arrival>{{3, std::nullopt, 1}}));
  EXPECT_EQ(mc->currentFrame(), 3);

  arrivals.clear();
  ru3::tolvanek::TimelineControl back(mc, 1, 5, record());  // 3 - 5 = -2 is at or below 1
  engine.runFrames(3);
  EXPECT_EQ(arrivals, (std::vector<Arrival>{{1, std::nullopt, 3}}));
  EXPECT_EQ(mc->currentFrame(), 1);
}

// Four ticks take the clip from 5 down to 1 and the fifth arrives: the callback gets frame 0 and
// no label, while the clip stays on 1.
TEST_F(TimelineControlTest, AMissingLabelIsFrameZero) {
  mc = clip(10, {{"start", 1}});
  mc->gotoAndStop(5);
  ru3::tolvanek::TimelineControl c(mc, "nowhere", 1, record());
  std::vector<int> shown;
  for (int k = 0; k < 5; ++k) {
    engine.runFrames(1);
    shown.push_back(mc->currentFrame());
  }
  EXPECT_EQ(shown, (std::vector<int>{4, 3, 2, 1, 1}));
  EXPECT_EQ(arrivals, (std::vector<Arrival>{{0, std::nullopt, 1}}));
  EXPECT_FALSE(c.running());
}

TEST_F(TimelineControlTest, LabelResolution) {
  struct Case {
    toolkit::FrameTarget target;
    uint32_t frame;
  };
  // "5" is placed on frame 9 so that the text and the number give different answers.
  std::vector<engine::FrameLabel> labels = {{"x", 3}, {"5", 9}, {"x", 8}, {"-1", 4}, {"2.5", 6}};
  std::vector<Case> cases = {
      {"x", 8},      // the last pair of a name wins
      {"5", 9},      // a number written as text is a label
      {5, 5},        // a number is a frame
      {-1, 4},       // a negative number is taken as its text
      {2.5, 6},      // and so is a fractional one
      {"y", 0},      // a label the clip does not bear
      {4294967295.0, 4294967295u},
  };
  for (const auto& c : cases) EXPECT_EQ(c.target.resolve(labels), c.frame) << c.target.text();
}

// The label comes from the target frame, so a run asked for by number is given one too.
TEST_F(TimelineControlTest, TwoLabelsOnTheTargetGiveTheLaterOne) {
  mc = clip(10, {{"first", 4}, {"second", 4}});
  ru3::tolvanek::TimelineControl c(mc, 4, 10, record());
  engine.runFrames(1);
  EXPECT_EQ(arrivals, (std::vector<Arrival>{{4, "second", 1}}));
}

TEST_F(TimelineControlTest, TheCallbackIsKeptAcrossRuns) {
  mc = clip(12);
  ru::tolvanek::TimelineControl c(mc);
  c.goTo(10, 3, record());
  engine.runFrames(3);
  // Neither speed nor callback is passed: the callback stays, but the speed is 1 again. At speed 3
  // the way back would be 10, 7, 4, 1 and record 4 instead of 2.
  c.goTo(1);
  engine.runFrames(9);
  EXPECT_EQ(arrivals, (std::vector<Arrival>{{10, std::nullopt, 7}, {1, std::nullopt, 2}}));
}

// The callback runs while the clip still shows 4; its goTo(1) is ignored, and the step under way
// goes on to 5.
TEST_F(TimelineControlTest, AGotoInsideTheCallbackStartsNoRun) {
  mc = clip(12);
  ru::tolvanek::TimelineControl c(mc);
  int calls = 0;
  c.goTo(5, 1, [&](uint32_t, const std::optional<std::string>&) {
    calls++;
    c.goTo(1);
  });
  engine.runFrames(10);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(c.running());
  EXPECT_EQ(mc->currentFrame(), 5);
}

TEST_F(TimelineControlTest, StopEndsTheRunAndStopsNestedClipsButNotThoseInPlainContainers) {
  mc = clip(30);
  auto nested = std::make_shared<engine::MovieClip>(std::make_shared<engine::Timeline>(engine::Timeline{10, {}, {}}));
  auto deeper = std::make_shared<engine::MovieClip>(std::make_shared<engine::Timeline>(engine::Timeline{10, {}, {}}));
  nested->addChild(deeper);
  auto plain = std::make_shared<engine::Sprite>();
  auto hidden = std::make_shared<engine::MovieClip>(std::make_shared<engine::Timeline>(engine::Timeline{10, {}, {}}));
  plain->addChild(hidden);
  mc->addChild(nested);
  mc->addChild(plain);
  mc->play();

  ru::tolvanek::TimelineControl c(mc);
  c.goTo(20, 1, record());
  engine.runFrames(4);
  int at = mc->currentFrame();
  c.stop();
  // Five more frames in a ten-frame clip cannot loop back to the same frame, so a changed number
  // proves that `hidden` still moves.
  int nestedAt = nested->currentFrame(), hiddenAt = hidden->currentFrame();
  engine.runFrames(5);
  EXPECT_TRUE(arrivals.empty());
  EXPECT_EQ(mc->currentFrame(), at);
  EXPECT_FALSE(mc->isPlaying());
  EXPECT_FALSE(nested->isPlaying());
  EXPECT_FALSE(deeper->isPlaying());
  EXPECT_EQ(nested->currentFrame(), nestedAt);
  EXPECT_TRUE(hidden->isPlaying());
  EXPECT_NE(hidden->currentFrame(), hiddenAt);

  c.play();
  EXPECT_TRUE(mc->isPlaying());
  EXPECT_TRUE(nested->isPlaying());
  EXPECT_TRUE(deeper->isPlaying());
}

// The first tick moves to 2 and the second throws before the move to 3. The exception never
// reaches the fixture's error list.
TEST_F(TimelineControlTest, AFailingCallbackEndsTheRunSilently) {
  mc = clip(10);
  ru::tolvanek::TimelineControl c(mc);
  c.goTo(3, 1, [](uint32_t, const std::optional<std::string>&) { throw std::runtime_error("boom"); });
  engine.runFrames(5);
  EXPECT_FALSE(c.running());
  EXPECT_EQ(mc->currentFrame(), 2) << "the rest of the failing step is skipped";
  EXPECT_TRUE(errors.empty());
}

TEST_F(TimelineControlTest, ARunLivesWithoutItsCallerAndIsReleasedAtItsEnd) {
  mc = clip(10);
  // Both callbacks hold a copy, so once the test resets its own, `watch` expires only when both
  // callbacks are destroyed.
  auto sentinel = std::make_shared<int>(0);
  std::weak_ptr<int> watch = sentinel;
  int calls = 0;
  {
    ru::tolvanek::TimelineControl shop(mc);
    shop.goTo(4, 1, [s = sentinel, &calls](uint32_t, const std::optional<std::string>&) { calls++; });
    // A temporary, gone at the end of this statement; its run goes on without it.
    ru3::tolvanek::TimelineControl(mc, 6, 1, [s = sentinel, &calls](uint32_t, const std::optional<std::string>&) { calls++; });
  }
  sentinel.reset();
  EXPECT_FALSE(watch.expired());
  engine.runFrames(10);
  EXPECT_EQ(calls, 2);
  EXPECT_TRUE(watch.expired()) << "both controllers are let go once their runs end";
  EXPECT_FALSE(mc->hasEventListener(engine::Event::ENTER_FRAME));
}

}  // namespace
