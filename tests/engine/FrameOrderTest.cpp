/*
 * Pins the order in which the engine does its work, both inside one frame and along the clock.
 * Tests move time with runFrames, which counts whole frames, or advance, which counts
 * milliseconds. Handlers append to a log string or bump a counter as they fire, and a log is
 * compared whole, so a missing, doubled or misplaced step shows up. The later tests cover timers,
 * delays and the seeded random source with the same approach.
 */
#include <functional>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/display/MovieClip.h"
#include "engine/events/MouseEvent.h"
#include "engine/time/Timer.h"

using namespace engine;

namespace {
// Only the frame count and labels are filled in; a clip built on this shows nothing and serves
// purely as a playhead with scripts.
std::shared_ptr<Timeline> framesTimeline(int frames, std::vector<FrameLabel> labels = {}) {
  auto t = std::make_shared<Timeline>();
  t->totalFrames = frames;
  t->labels = std::move(labels);
  return t;
}
}  // namespace

TEST_F(EngineTest, OneFrameRunsAdvanceEnterFrameTweensScriptsExitInThatOrder) {
  std::string log;
  auto clip = std::make_shared<MovieClip>(framesTimeline(3));
  clip->addFrameScript(2, [&] { log += "script(" + std::to_string(clip->currentFrame()) + ") "; });
  engine.stage().addChild(clip);
  engine.runFrames(1);  // frame 1's (empty) script phase
  // The listeners join after the first frame, so the log holds the second frame alone. By the time
  // this one runs the playhead has already moved, hence enter(2) rather than enter(1).
  clip->addEventListener(Event::ENTER_FRAME,
                         [&](Event&) { log += "enter(" + std::to_string(clip->currentFrame()) + ") "; })
      .detach();
  clip->addEventListener(Event::EXIT_FRAME, [&](Event&) { log += "exit "; }).detach();
  auto target = box(0, 0, 1, 1);
  engine.stage().addChild(target);
  // A tween of zero duration finishes in the first frame that runs it, so onComplete marks where
  // the tween phase falls.
  engine.tweens().to(target, 0, {{TweenProperty::X, 5}}, {.onComplete = [&] { log += "tween "; }});
  engine.runFrames(1);
  EXPECT_EQ(log, "enter(2) tween script(2) exit ");
}

TEST_F(EngineTest, FramesFallOnTheFrameRateAndInterleaveWithTimersInTimeOrder) {
  std::string log;
  auto probe = std::make_shared<Sprite>();
  probe->adoptContext(&engine.context());  // hears frames off the tree
  probe
      ->addEventListener(Event::ENTER_FRAME,
                         [&](Event&) { log += "F" + std::to_string(engine.context().getTimer()) + " "; })
      .detach();
  engine.context().setTimeout([&] { log += "T" + std::to_string(engine.context().getTimer()) + " "; }, 50);
  // The logged times are cut down to whole milliseconds, not rounded: the frame at 66.7 ms logs
  // F66. A frame due exactly at the end of the span still runs, which makes three.
  engine.advance(100);
  // 30 frames a second: 33.3, 66.7 and 100 ms; the delay at 50 ms falls between.
  EXPECT_EQ(log, "F33 T50 F66 F100 ");
  EXPECT_EQ(engine.frameCount(), 3);
}

TEST_F(EngineTest, EnterFrameReachesObjectsOffTheTreeAndKeepsThemAliveWhileListening) {
  int ticks = 0;
  std::weak_ptr<Sprite> watcher;
  engine::Connection id;
  {
    auto s = std::make_shared<Sprite>();
    s->adoptContext(&engine.context());
    watcher = s;
    // The handler captures only the counter, not the sprite. Once the block ends, what keeps the
    // sprite alive is therefore the registration itself.
    id = s->addEventListener(Event::ENTER_FRAME, [&](Event&) { ticks++; });
  }
  engine.runFrames(2);
  EXPECT_EQ(ticks, 2);
  ASSERT_FALSE(watcher.expired());
  id.disconnect();
  EXPECT_TRUE(watcher.expired());  // released as soon as it stops listening
  // One more frame after the release shows that no tick reaches the old handler.
  engine.runFrames(1);
  EXPECT_EQ(ticks, 2);
}

TEST_F(EngineTest, OnlyClipsOnTheStageAdvanceAndTheyLoop) {
  auto onStage = std::make_shared<MovieClip>(framesTimeline(3));
  auto offStage = std::make_shared<MovieClip>(framesTimeline(3));
  engine.stage().addChild(onStage);
  engine.runFrames(5);
  EXPECT_EQ(onStage->currentFrame(), 2);  // stays on 1 for its first frame, then 2, 3, 1, 2
  EXPECT_EQ(offStage->currentFrame(), 1);
}

// The clips a frame visits are those of the stage as it stands at each phase, in display order,
// however the tree changed between frames or in the frame itself.
TEST_F(EngineTest, TheClipsAFrameVisitsFollowEveryChangeOfTheTree) {
  std::string log;
  auto clip = [&](const std::string& name) {
    auto c = std::make_shared<MovieClip>(framesTimeline(3));
    c->setName(name);
    // The name is captured by value because the scripts run long after this helper has returned;
    // the log outlives them and is shared.
    for (int f = 1; f <= 3; ++f) c->addFrameScript(f, [&log, name, f] { log += name + std::to_string(f) + " "; });
    return c;
  };
  auto a = clip("a"), b = clip("b"), c = clip("c");
  auto holder = std::make_shared<Sprite>();
  engine.stage().addChild(a);
  engine.stage().addChild(holder);
  holder->addChild(b);
  engine.runFrames(1);
  EXPECT_EQ(log, "a1 b1 ");

  struct Case {
    const char* what;
    std::function<void()> change;  // made before the frame
    std::function<void()> during;  // made by an enter-frame listener
    const char* expected;
  };
  // The rows are steps on one tree, not separate set-ups, so reordering or removing one changes
  // what the later ones expect. For example, b is stopped on 3, stays silent when put back, and
  // logs b1 once played because it wraps from 3. Clip c joins after the advance step of its first
  // frame, so it logs c1 there, spends the next frame holding on 1 without a script, and logs c2
  // after that.
  const std::vector<Case> cases = {
      {"an unchanged tree", {}, {}, "a2 b2 "},
      {"reordered between frames", [&] { engine.stage().setChildIndex(holder.get(), 0); }, {}, "b3 a3 "},
      {"a clip stopped from code", [&] { b->stop(); }, {}, "a1 "},
      {"a clip added in the frame", {}, [&] { holder->addChild(c); }, "c1 a2 "},
      {"a clip taken off in the frame", {}, [&] { holder->removeChild(b.get()); }, "a3 "},
      {"a clip put back", [&] { engine.stage().addChild(b); }, {}, "c2 a1 "},
      {"a playing clip again", [&] { b->play(); }, {}, "c3 a2 b1 "},
  };
  for (const auto& k : cases) {
    log.clear();
    if (k.change) k.change();
    // Declared outside the if because the listener refers to it later, while runFrames is under
    // way.
    Connection once;
    if (k.during)
      once = engine.stage().addEventListener(Event::ENTER_FRAME, [&](Event&) {
        once.disconnect();
        k.during();
      });
    engine.runFrames(1);
    EXPECT_EQ(log, k.expected) << k.what;
  }
}

TEST_F(EngineTest, AGotoFromAFrameScriptRunsTheTargetScriptAfterTheCurrentOne) {
  std::string log;
  auto clip = std::make_shared<MovieClip>(framesTimeline(5));
  clip->addFrameScript(1, [&] {
    log += "1a ";
    // The playhead moves at once, so the next line logs 4, but frame 4's script waits until this
    // one has returned.
    clip->gotoAndStop(4);
    log += "1b(" + std::to_string(clip->currentFrame()) + ") ";
  });
  clip->addFrameScript(4, [&] { log += "4 "; });
  engine.stage().addChild(clip);
  engine.runFrames(1);
  EXPECT_EQ(log, "1a 1b(4) 4 ");
  log.clear();
  clip->gotoAndStop(4);  // the frame it shows: nothing runs again
  EXPECT_EQ(log, "");
  clip->gotoAndPlay(1);  // from code, outside a script: frame 1's script runs at once
  EXPECT_EQ(log, "1a 1b(4) 4 ");
}

TEST_F(EngineTest, RepeatingTimersTickOnExactMultiplesAndComplete) {
  auto timer = engine::Timer::create(engine.scheduler(), 150, 3);
  std::string log;
  timer->addEventListener(TimerEvent::TIMER, [&](Event&) { log += std::to_string(engine.context().getTimer()) + " "; })
      .detach();
  timer->addEventListener(TimerEvent::TIMER_COMPLETE, [&](Event&) { log += "done"; }).detach();
  timer->start();
  std::weak_ptr<Timer> weak = timer;
  timer.reset();  // a running timer needs no owner
  // Three repeats of 150 ms end at 450, well inside the span, and completion follows the last tick
  // directly. The timer is then let go, so the weak pointer expires.
  engine.advance(1000);
  EXPECT_EQ(log, "150 300 450 done");
  EXPECT_TRUE(weak.expired());
}

TEST_F(EngineTest, StoppingAndResettingATimer) {
  // A repeat count of 0 sets no end: without the stop below, 1000 ms would give ten ticks instead
  // of two.
  auto timer = engine::Timer::create(engine.scheduler(), 100, 0);
  int ticks = 0;
  timer
      ->addEventListener(TimerEvent::TIMER,
                         [&](Event&) {
                           if (++ticks == 2) timer->stop();  // stopping from its own tick
                         })
      .detach();
  timer->start();
  engine.advance(1000);
  EXPECT_EQ(ticks, 2);
  EXPECT_FALSE(timer->running());
  EXPECT_EQ(timer->currentCount(), 2);
  timer->reset();
  EXPECT_EQ(timer->currentCount(), 0);
  // After the reset the timer counts a full 100 ms again, so the next advance adds exactly one
  // tick.
  timer->start();
  engine.advance(100);
  EXPECT_EQ(ticks, 3);
}

TEST_F(EngineTest, ClearTimeoutCancelsADelay) {
  int fired = 0;
  // The two delays add different amounts, so the sum tells which ran: 10 means only the second, 11
  // would mean both.
  unsigned a = engine.context().setTimeout([&] { fired += 1; }, 100);
  engine.context().setTimeout([&] { fired += 10; }, 100);
  engine.context().clearTimeout(a);
  engine.context().clearTimeout(a);      // twice is harmless
  engine.context().clearTimeout(99999);  // so is an unknown handle
  engine.advance(200);
  EXPECT_EQ(fired, 10);
}

TEST_F(EngineTest, TheRandomSourceReplaysFromItsSeed) {
  Random a(7), b(7);
  for (int i = 0; i < 100; ++i) {
    double x = a.next();
    // Exact equality is intended: equal seeds must give the same doubles bit for bit, each at
    // least 0 and below 1.
    EXPECT_EQ(x, b.next());
    EXPECT_GE(x, 0);
    EXPECT_LT(x, 1);
  }
}
