/*
 * Checks how a timeline control walks a movie clip to a target frame, tick by tick, and reports
 * its arrival. The typed tests hold each face in Faces to the same stepping rules through F::run,
 * while the plain tests cover label resolution and drive Shopping::TimelineControl directly, since
 * it can be re-aimed, stopped and played. A test builds a clip, starts a run, advances the engine
 * with runFrames, then compares the clip's frame with the arrivals that record() gathered. Each
 * arrival keeps the frame shown at callback time, which pins the callback before the last move.
 */
#include <optional>
#include <string>
#include <vector>

#include "tests/toolkit/Faces.h"
#include "tests/toolkit/ToolkitFixture.h"

namespace {

// One arrival as the callback saw it, with the frame the clip showed at that moment.
struct Arrival {
  uint32_t frame;
  // Empty when the target frame bears no label, which includes a run started with a name the clip
  // does not have.
  std::optional<std::string> label;
  int shown;
  bool operator==(const Arrival&) const = default;
};

class TimelineTest : public ToolkitTest {
 protected:
  std::vector<Arrival> arrivals;
  // Must be set before a run starts: record() reads it at each arrival.
  std::shared_ptr<engine::MovieClip> mc;

  toolkit::ArrivalCallback record() {
    // The frame is read when the callback fires, not when the recorder is made, so a last step
    // from 39 to 40 records 39.
    return [this](uint32_t f, const std::optional<std::string>& l) { arrivals.push_back({f, l, mc->currentFrame()}); };
  }
};

// The stepping rules, the same for both faces, each starting its runs its own way.
template <class F>
class TimelineControlTest : public TimelineTest {
 protected:
  typename F::TimelineControl run(const toolkit::FrameTarget& target, uint32_t speed = 1) {
    return F::run(mc, target, speed, record());
  }
};
TYPED_TEST_SUITE(TimelineControlTest, Faces, FaceNames);

TYPED_TEST(TimelineControlTest, TargetOnTheCurrentFrameStartsNothing) {
  // The base class depends on the type parameter here, so its members are reached through
  // `this->`.
  this->mc = this->clip(20);
  this->mc->gotoAndStop(7);
  auto c = this->run(7);
  this->engine.runFrames(30);
  EXPECT_TRUE(this->arrivals.empty());
  EXPECT_FALSE(c.running());
  EXPECT_EQ(this->mc->currentFrame(), 7);
}

TYPED_TEST(TimelineControlTest, StepsToALabelOneFramePerTickAndCallsBackBeforeTheLastMove) {
  this->mc = this->clip(60, {{"end", 40}});
  auto c = this->run("end");
  EXPECT_EQ(this->mc->currentFrame(), 1) << "the clip does not move before the first display frame";
  // After k ticks the clip shows 1 + k, so tick 38 leaves it on 39 with no call yet; tick 39 calls
  // back and then moves to 40.
  for (int k = 1; k <= 38; ++k) {
    this->engine.runFrames(1);
    ASSERT_EQ(this->mc->currentFrame(), 1 + k);
  }
  EXPECT_TRUE(this->arrivals.empty());
  this->engine.runFrames(1);
  EXPECT_EQ(this->arrivals, (std::vector<Arrival>{{40, "end", 39}}));
  EXPECT_EQ(this->mc->currentFrame(), 40);
  EXPECT_FALSE(c.running());
  this->engine.runFrames(5);
  EXPECT_EQ(this->arrivals.size(), 1u);
  EXPECT_EQ(this->mc->currentFrame(), 40);
}

TYPED_TEST(TimelineControlTest, ASpeedBeyondTheDistanceLandsOnTheTargetInOneStepBothWays) {
  this->mc = this->clip(10);
  auto forward = this->run(3, 5);
  this->engine.runFrames(1);
  // 1 + 5 would pass the target, so the step is cut short at 3; the callback still sees frame 1.
  EXPECT_EQ(this->arrivals, (std::vector<Arrival>{{3, std::nullopt, 1}}));
  EXPECT_EQ(this->mc->currentFrame(), 3);

  this->arrivals.clear();
  auto back = this->run(1, 5);  // 3 - 5 = -2 is at or below 1
  this->engine.runFrames(3);
  EXPECT_EQ(this->arrivals, (std::vector<Arrival>{{1, std::nullopt, 3}}));
  EXPECT_EQ(this->mc->currentFrame(), 1);
}

TYPED_TEST(TimelineControlTest, AMissingLabelIsFrameZero) {
  this->mc = this->clip(10, {{"start", 1}});
  this->mc->gotoAndStop(5);
  auto c = this->run("nowhere");
  std::vector<int> shown;
  for (int k = 0; k < 5; ++k) {
    this->engine.runFrames(1);
    shown.push_back(this->mc->currentFrame());
  }
  // The target is 0, so four steps go from 5 to 1 and the fifth makes the call: it reports 0, but
  // the clip stays on 1.
  EXPECT_EQ(shown, (std::vector<int>{4, 3, 2, 1, 1}));
  EXPECT_EQ(this->arrivals, (std::vector<Arrival>{{0, std::nullopt, 1}}));
  EXPECT_FALSE(c.running());
}

TYPED_TEST(TimelineControlTest, TwoLabelsOnTheTargetGiveTheLaterOne) {
  this->mc = this->clip(10, {{"first", 4}, {"second", 4}});
  auto c = this->run(4, 10);
  this->engine.runFrames(1);
  EXPECT_EQ(this->arrivals, (std::vector<Arrival>{{4, "second", 1}}));
}

TYPED_TEST(TimelineControlTest, AFailingCallbackEndsTheRunSilently) {
  this->mc = this->clip(10);
  // Calls the face directly because the run() helper passes record() as the callback.
  auto c = TypeParam::run(this->mc, 3, 1,
                          [](uint32_t, const std::optional<std::string>&) { throw std::runtime_error("boom"); });
  this->engine.runFrames(5);
  EXPECT_FALSE(c.running());
  // Tick 1 moves the clip from 1 to 2; tick 2 calls back before moving to 3, and the throw cuts it
  // off there.
  EXPECT_EQ(this->mc->currentFrame(), 2) << "the rest of the failing step is skipped";
  // The engine's error handler fills this list, so an empty one means the exception never got that
  // far.
  EXPECT_TRUE(this->errors.empty());
}

TYPED_TEST(TimelineControlTest, ARunLivesWithoutItsCallerAndIsReleasedAtItsEnd) {
  this->mc = this->clip(10);
  auto sentinel = std::make_shared<int>(0);
  std::weak_ptr<int> watch = sentinel;
  int calls = 0;
  // The returned control is dropped at once. After the reset below, the callback's copy is the
  // sentinel's only owner, so `watch` tells whether the callback is still held.
  TypeParam::run(this->mc, 4, 1, [s = sentinel, &calls](uint32_t, const std::optional<std::string>&) { calls++; });
  sentinel.reset();
  EXPECT_FALSE(watch.expired());
  this->engine.runFrames(10);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(watch.expired()) << "the controller is let go once its run ends";
  EXPECT_FALSE(this->mc->hasEventListener(engine::Event::ENTER_FRAME));
}

// Only the shopping face can restart, cancel, or stop and play a clip tree.
template <class C>
concept Restartable = requires(C c) {
  // One argument has to be enough, so the speed and the callback must both have defaults.
  c.goTo(1);
  c.stop();
  c.play();
};
static_assert(Restartable<Shopping::TimelineControl>);
static_assert(!Restartable<Workout::TimelineControl>);
static_assert(!std::is_constructible_v<Workout::TimelineControl, std::shared_ptr<engine::MovieClip>>);

TEST_F(TimelineTest, LabelResolution) {
  struct Case {
    toolkit::FrameTarget target;
    uint32_t frame;
  };
  // The label "5" sits on frame 9, so that the text "5" and the number 5 give different answers.
  std::vector<engine::FrameLabel> labels = {{"x", 3}, {"5", 9}, {"x", 8}, {"-1", 4}, {"2.5", 6}};
  std::vector<Case> cases = {
      {"x", 8},  // the last pair of a name wins
      {"5", 9},  // a number written as text is a label
      {5, 5},    // a number is a frame
      {-1, 4},   // a negative number is taken as its text
      {2.5, 6},  // and so is a fractional one
      {"y", 0},  // a label the clip does not bear
      {4294967295.0, 4294967295u},
  };
  for (const auto& c : cases) EXPECT_EQ(c.target.resolve(labels), c.frame) << c.target.text();
}

TEST_F(TimelineTest, GotoTheShownFrameLeavesARunGoing) {
  mc = clip(20);
  Shopping::TimelineControl c(mc);
  c.goTo(10, 1, record());
  engine.runFrames(2);
  ASSERT_EQ(mc->currentFrame(), 3);
  // Frame 3 is already shown, so this call changes neither target, speed nor callback. The arrival
  // from frame 9 proves the speed: steps of 4 would go 3, 7, 10 and report 7.
  c.goTo(3, 4, [](uint32_t, const std::optional<std::string>&) { ADD_FAILURE() << "not stored"; });
  engine.runFrames(20);
  EXPECT_EQ(arrivals, (std::vector<Arrival>{{10, std::nullopt, 9}}));
  EXPECT_EQ(mc->currentFrame(), 10);
}

TEST_F(TimelineTest, TheCallbackIsKeptAcrossRuns) {
  mc = clip(12);
  Shopping::TimelineControl c(mc);
  c.goTo(10, 3, record());
  engine.runFrames(3);
  // The first run went 1, 4, 7, 10. This one names no callback or speed, yet reports to the
  // earlier recorder, and at one frame a tick its ninth step leaves from 2.
  c.goTo(1);
  engine.runFrames(9);
  EXPECT_EQ(arrivals, (std::vector<Arrival>{{10, std::nullopt, 7}, {1, std::nullopt, 2}}));
}

TEST_F(TimelineTest, AGotoInsideTheCallbackStartsNoRun) {
  mc = clip(12);
  Shopping::TimelineControl c(mc);
  int calls = 0;
  c.goTo(5, 1, [&](uint32_t, const std::optional<std::string>&) {
    calls++;
    // The clip still shows 4 at this point; the run completes its move to 5 and the request for
    // frame 1 is dropped.
    c.goTo(1);
  });
  engine.runFrames(10);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(c.running());
  EXPECT_EQ(mc->currentFrame(), 5);
}

TEST_F(TimelineTest, StopEndsTheRunAndStopsNestedClipsButNotThoseInPlainContainers) {
  mc = clip(30);
  // Kept off the stage so that each can be placed by hand, under a clip or under a plain sprite.
  auto nested = clip(10, {}, false);
  auto deeper = clip(10, {}, false);
  auto hidden = clip(10, {}, false);
  for (auto& c : {nested, deeper, hidden}) c->play();
  nested->addChild(deeper);
  auto plain = std::make_shared<engine::Sprite>();
  plain->addChild(hidden);
  mc->addChild(nested);
  mc->addChild(plain);
  mc->play();

  Shopping::TimelineControl c(mc);
  c.goTo(20, 1, record());
  engine.runFrames(4);
  int at = mc->currentFrame();
  c.stop();
  int nestedAt = nested->currentFrame(), hiddenAt = hidden->currentFrame();
  engine.runFrames(5);
  EXPECT_TRUE(arrivals.empty());
  EXPECT_EQ(mc->currentFrame(), at);
  EXPECT_FALSE(mc->isPlaying());
  EXPECT_FALSE(nested->isPlaying());
  EXPECT_FALSE(deeper->isPlaying());
  EXPECT_EQ(nested->currentFrame(), nestedAt);
  EXPECT_TRUE(hidden->isPlaying());
  // Five ticks cannot bring a playing clip of ten frames round to the same frame, so a difference
  // is sure.
  EXPECT_NE(hidden->currentFrame(), hiddenAt);

  c.play();
  EXPECT_TRUE(mc->isPlaying());
  EXPECT_TRUE(nested->isPlaying());
  EXPECT_TRUE(deeper->isPlaying());
}

}  // namespace
