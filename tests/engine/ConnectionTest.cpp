#include <memory>
#include <string>

#include "EngineFixture.h"
#include "engine/events/MouseEvent.h"

using namespace engine;

namespace {
// A listener object of the kind game code writes: member handlers, its connections in a set.
struct Counter {
  int pokes = 0, other = 0;
  ConnectionSet own;
  void poke(Event&) { pokes++; }
  void press(MouseEvent&) { other++; }
};
}  // namespace

TEST_F(EngineTest, AListenerLivesAsLongAsItsConnection) {
  auto s = box(0, 0, 10, 10);
  int heard = 0;
  {
    Connection c = s->addEventListener("poke", [&](Event&) { heard++; });
    s->dispatchEvent("poke");
    EXPECT_TRUE(c.connected());
  }
  s->dispatchEvent("poke");  // the connection was dropped with its scope
  EXPECT_EQ(heard, 1);

  s->addEventListener("poke", [&](Event&) { heard++; }).detach();  // stays with its target
  s->dispatchEvent("poke");
  EXPECT_EQ(heard, 2);

  Connection moved = s->addEventListener("poke", [&](Event&) { heard += 10; });
  Connection into = std::move(moved);
  EXPECT_FALSE(moved.connected());
  s->dispatchEvent("poke");
  EXPECT_EQ(heard, 13);
  into = Connection();  // assigning over a connection ends the old one
  s->dispatchEvent("poke");
  EXPECT_EQ(heard, 14);
}

TEST_F(EngineTest, ConnectionsEndSafelyWhateverWentFirst) {
  Connection toGone, delay, tween;
  {
    auto s = box(0, 0, 10, 10);
    engine.stage().addChild(s);
    toGone = s->addEventListener("poke", [](Event&) {});
    tween = engine.tweens().to(s, 1, {{TweenProperty::X, 5}})->connection();
    engine.stage().removeChild(s.get());
  }
  EXPECT_FALSE(toGone.connected());  // its target is gone
  toGone.disconnect();
  bool ran = false;
  delay = engine.context().after(100, [&] { ran = true; });
  EXPECT_TRUE(delay.connected());
  delay.disconnect();  // cancels the delay
  engine.advance(200);
  EXPECT_FALSE(ran);
  delay = engine.context().after(50, [&] { ran = true; });
  engine.advance(100);
  EXPECT_TRUE(ran);
  EXPECT_FALSE(delay.connected());  // a delay that ran is spent
  EXPECT_FALSE(tween.connected());  // its object went, so did the tween
}

TEST_F(EngineTest, MemberListenersAreAddedOncePerTargetTypeAndHandler) {
  auto s = box(0, 0, 10, 10);
  Counter c;
  c.own += s->addEventListener("poke", &c, &Counter::poke);
  c.own += s->addEventListener("poke", &c, &Counter::poke);   // already there: nothing added
  c.own += s->addEventListener("other", &c, &Counter::poke);  // another type is another listener
  EXPECT_EQ(s->listenerCount(), 2u);
  s->dispatchEvent("poke");
  EXPECT_EQ(c.pokes, 1);

  // A handler of a subclass event hears only events of that class.
  c.own += s->addEventListener(MouseEvent::CLICK, &c, &Counter::press);
  s->dispatchEvent(MouseEvent::CLICK);
  EXPECT_EQ(c.other, 0);
  MouseEvent click(MouseEvent::CLICK, true, 5, 5, false);
  s->dispatchEvent(click);
  EXPECT_EQ(c.other, 1);

  EXPECT_TRUE(s->removeEventListener("poke", &c, &Counter::poke));
  EXPECT_FALSE(s->removeEventListener("poke", &c, &Counter::poke));
  c.own += s->addEventListener("poke", &c, &Counter::poke);  // gone, so it may come back
  s->dispatchEvent("poke");
  EXPECT_EQ(c.pokes, 2);

  c.own.clear();  // the whole set ends at once
  EXPECT_EQ(s->listenerCount(), 0u);
  EXPECT_TRUE(c.own.empty());
}

TEST_F(EngineTest, ASetForgetsSpentDelaysAndEndsTheRestAtOnce) {
  ConnectionSet visit;
  for (int i = 0; i < 100; ++i) visit += engine.context().after(1, [] {});
  engine.advance(10);
  visit += engine.context().after(1000, [] {});
  EXPECT_EQ(visit.size(), 1u);
  std::string order;
  auto s = box(0, 0, 10, 10);
  visit += s->addEventListener("poke", [&](Event&) { order += "a"; });
  visit += s->addEventListener("poke", [&](Event&) { order += "b"; });
  s->dispatchEvent("poke");
  EXPECT_EQ(order, "ab");
  visit.clear();
  EXPECT_EQ(engine.pendingTasks(), 0u);
  s->dispatchEvent("poke");
  EXPECT_EQ(order, "ab");
}

TEST_F(EngineTest, AnObjectHearsFramesFromWhenItBelongsToAnEngine) {
  int ticks = 0;
  auto s = std::make_shared<Sprite>();
  Connection c = s->addEventListener(Event::ENTER_FRAME, [&](Event&) { ticks++; });
  engine.runFrames(2);
  EXPECT_EQ(ticks, 0);  // made in code, in no engine yet
  auto holder = box(0, 0, 1, 1);
  engine.stage().addChild(holder);
  holder->addChild(s);
  holder->removeChild(s.get());  // belongs to the engine now, on the tree or off it
  engine.runFrames(2);
  EXPECT_EQ(ticks, 2);
  EXPECT_EQ(s->context(), &engine.context());
}

TEST(ConnectionTest, ConnectionsAndTimersOutlivingTheirEngineEndAsNothing) {
  Connection delay, listener;
  TimerPtr timer;
  {
    Engine engine;
    delay = engine.context().after(100, [] {});
    timer = engine.context().timer(10);
    listener = timer->addEventListener(TimerEvent::TIMER, [](Event&) {});
    timer->start();
  }
  EXPECT_FALSE(delay.connected());
  delay.disconnect();
  timer->stop();
  timer->start();  // no scheduler to tick on: nothing happens
  EXPECT_FALSE(timer->running());
  listener.disconnect();
}
