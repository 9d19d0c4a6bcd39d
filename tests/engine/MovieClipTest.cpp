#include <stdexcept>

#include "EngineFixture.h"
#include "engine/device/ClassRegistry.h"
#include "engine/display/MovieClip.h"

using namespace engine;

namespace {
// A clip of 10 frames: "dot" lives on frames 3 to 6 and moves with a tween from x 0 to 30;
// "base" lives on every frame, below it.
std::shared_ptr<Timeline> sample() {
  auto t = std::make_shared<Timeline>();
  t->totalFrames = 10;
  t->labels = {{"start", 1}, {"dot", 3}, {"end", 8}, {"end", 10}, {"late", 10}};
  Placement dot{"dot", "Dot", 2, 3, 6, {}};
  Keyframe k1{3};
  k1.tween = true;
  Keyframe k2{6};
  k2.x = 30;
  dot.keys = {k1, k2};
  Placement base{"base", "Dot", 1, 1, 10, {Keyframe{1}}};
  t->placements = {dot, base};
  return t;
}
}  // namespace

class MovieClipTest : public EngineTest {
 protected:
  void SetUp() override {
    engine.classes().registerClass("Dot", [](engine::Context&) { return box(0, 0, 10, 10); });
  }
};

TEST_F(MovieClipTest, TimelineChildrenComeAndGoWithTheirFrameRanges) {
  auto clip = std::make_shared<MovieClip>(engine.context(), sample());
  ASSERT_NE(clip->getChildByName("base"), nullptr);  // frame 1's children exist at once
  EXPECT_EQ(clip->getChildByName("dot"), nullptr);
  clip->gotoAndStop(3);
  auto dot = clip->getChildByName("dot");
  ASSERT_NE(dot, nullptr);
  EXPECT_EQ(clip->getChildIndex(dot.get()), 1);  // above "base" by depth
  clip->gotoAndStop(5);
  EXPECT_EQ(clip->getChildByName("dot"), dot);  // the same instance while it stays
  EXPECT_DOUBLE_EQ(dot->x(), 20);               // two thirds of the tween
  clip->gotoAndStop(7);
  EXPECT_EQ(clip->getChildByName("dot"), nullptr);
  EXPECT_EQ(dot->parent(), nullptr);
  clip->gotoAndStop(4);
  EXPECT_NE(clip->getChildByName("dot"), dot);  // a new stay, a new instance
}

TEST_F(MovieClipTest, ChildrenAddedByCodeStayAboveTimelineChildren) {
  auto clip = std::make_shared<MovieClip>(engine.context(), sample());
  auto mine = box(0, 0, 5, 5);
  clip->addChild(mine);
  clip->gotoAndStop(3);
  EXPECT_EQ(clip->getChildIndex(mine.get()), 2);
}

TEST_F(MovieClipTest, LabelsFindFramesAndNameTheCurrentOne) {
  auto clip = std::make_shared<MovieClip>(engine.context(), sample());
  clip->gotoAndStop("end");
  EXPECT_EQ(clip->currentFrame(), 8);  // the first of a repeated label
  clip->gotoAndStop(9);
  EXPECT_EQ(clip->currentLabel(), "end");  // the nearest label before
  EXPECT_EQ(clip->currentFrameLabel(), std::nullopt);
  clip->gotoAndStop(10);
  EXPECT_EQ(clip->currentFrameLabel(), "late");  // several on one frame: the last
  EXPECT_EQ(clip->currentLabels().size(), 5u);
  EXPECT_THROW(clip->gotoAndStop("nowhere"), std::invalid_argument);
  EXPECT_EQ(clip->currentFrame(), 10);
  clip->gotoAndStop(99);
  EXPECT_EQ(clip->currentFrame(), 10);  // clamped
  clip->prevFrame();
  EXPECT_EQ(clip->currentFrame(), 9);
  clip->nextFrame();
  clip->nextFrame();
  EXPECT_EQ(clip->currentFrame(), 10);
  EXPECT_FALSE(clip->isPlaying());
}

TEST_F(MovieClipTest, PlayingOnTheStageRunsEachEnteredFramesScript) {
  auto clip = std::make_shared<MovieClip>(engine.context(), sample());
  std::vector<int> seen;
  for (int f = 1; f <= 10; ++f) clip->addFrameScript(f, [&seen, f] { seen.push_back(f); });
  engine.stage().addChild(clip);
  engine.runFrames(12);
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 2}));
}

TEST_F(MovieClipTest, AddedAndStageEventsReachEveryDescendant) {
  auto clip = std::make_shared<MovieClip>(engine.context(), sample());
  auto base = clip->getChildByName("base");
  int added = 0, removed = 0;
  base->addEventListener(Event::ADDED_TO_STAGE, [&](Event&) { added++; }).detach();
  base->addEventListener(Event::REMOVED_FROM_STAGE,
                         [&](Event&) {
                           removed++;
                           EXPECT_NE(base->stage(), nullptr);  // still on the stage while it hears it is leaving
                         })
      .detach();
  engine.stage().addChild(clip);
  engine.stage().removeChild(clip);
  EXPECT_EQ(added, 1);
  EXPECT_EQ(removed, 1);
}

TEST_F(MovieClipTest, StopFramesStopThePlayheadAsItEntersThem) {
  auto t = sample();
  auto withStops = std::make_shared<Timeline>(*t);
  withStops->stops = {1, 6};
  auto clip = std::make_shared<MovieClip>(engine.context(), withStops);
  EXPECT_FALSE(clip->isPlaying());  // waits on frame 1
  engine.stage().addChild(clip);
  engine.runFrames(3);
  EXPECT_EQ(clip->currentFrame(), 1);
  clip->gotoAndPlay(2);
  engine.runFrames(10);
  EXPECT_EQ(clip->currentFrame(), 6);  // played on to its stop and rests there
  EXPECT_FALSE(clip->isPlaying());
}
