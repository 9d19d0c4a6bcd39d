/*
 * Checks the easing curves as plain functions, then runs tweens on a box by stepping the engine's
 * clock and reading the box's properties back. Tween durations and delays are in seconds while
 * advance() takes milliseconds, so a 0.5 delay is spent by advance(500).
 */
#include <cmath>

#include "EngineFixture.h"
#include "engine/time/Ease.h"

using namespace engine;

TEST(Ease, EndsAndMiddles) {
  struct Case {
    EaseFunction f;
    double mid;
  };
  // An In curve of power n is 0.5^n halfway, and its Out curve is one minus that: quint gives
  // 0.03125 and 0.96875.
  const Case cases[] = {{ease::linear, 0.5},     {ease::quadIn, 0.25},     {ease::quadOut, 0.75},
                        {ease::quadInOut, 0.5},  {ease::cubicIn, 0.125},   {ease::cubicOut, 0.875},
                        {ease::cubicInOut, 0.5}, {ease::quintIn, 0.03125}, {ease::quintOut, 0.96875},
                        {ease::quintInOut, 0.5}};
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(c.f(0), 0);
    EXPECT_DOUBLE_EQ(c.f(1), 1);
    EXPECT_NEAR(c.f(0.5), c.mid, 1e-12);
  }
  EXPECT_DOUBLE_EQ(ease::elasticOut(0), 0);
  EXPECT_DOUBLE_EQ(ease::elasticOut(1), 1);
  // Sampling in steps can only miss the true peak, never exceed it, so a pass proves the
  // overshoot.
  double peak = 0;
  for (double t = 0; t <= 1; t += 0.01) peak = std::max(peak, ease::elasticOut(t));
  EXPECT_GT(peak, 1.1);  // it overshoots
}

TEST_F(EngineTest, ATweenReachesItsValueAfterItsDelayAndDuration) {
  auto s = box(0, 0, 10, 10);
  engine.stage().addChild(s);
  bool done = false;
  engine.tweens().to(s, 0.5, {{TweenProperty::X, 100}, {TweenProperty::Alpha, 0}},
                     {.ease = ease::linear, .delay = 0.5, .onComplete = [&] { done = true; }});
  engine.advance(500);
  EXPECT_DOUBLE_EQ(s->x(), 0);
  // Halfway through the 500 ms run x should be 50; a frame up to 33 ms late costs 6.6 units, hence
  // the tolerance of 7.
  engine.advance(250);
  EXPECT_NEAR(s->x(), 50, 7);  // frames fall every 33 ms
  // The clock now stands at 1050 ms, more than one frame past the end at 1000.
  engine.advance(300);
  EXPECT_DOUBLE_EQ(s->x(), 100);
  EXPECT_DOUBLE_EQ(s->alpha(), 0);
  EXPECT_TRUE(done);
}

TEST_F(EngineTest, ANewerTweenTakesAPropertyOverFromAnOlderOne) {
  auto s = box(0, 0, 10, 10);
  bool firstDone = false;
  auto first = engine.tweens().to(s, 1, {{TweenProperty::X, 100}, {TweenProperty::Y, 100}},
                                  {.ease = ease::linear, .onComplete = [&] { firstDone = true; }});
  engine.advance(200);
  engine.tweens().to(s, 0.2, {{TweenProperty::X, -50}}, {.ease = ease::linear});
  // Long enough for the older tween's remaining 800 ms: had it kept writing x, x would end at 100.
  engine.advance(1500);
  EXPECT_DOUBLE_EQ(s->x(), -50);  // the newer tween owns x
  EXPECT_DOUBLE_EQ(s->y(), 100);  // the older one kept y and finished
  EXPECT_TRUE(firstDone);

  auto only = engine.tweens().to(s, 1, {{TweenProperty::Alpha, 0}});
  engine.advance(100);
  engine.tweens().to(s, 1, {{TweenProperty::Alpha, 1}});
  engine.advance(100);
  EXPECT_FALSE(only->isActive());  // nothing left to do: ended silently
}

TEST_F(EngineTest, FromToJumpsToItsStartAtOnceAndGlowValuesTween) {
  auto s = box(0, 0, 10, 10);
  s->setFilters({GlowFilter{0x000000, 1, 4, 4, 1}});
  engine.tweens().fromTo(s, 0.1, {{TweenProperty::ScaleX, 2}}, {{TweenProperty::ScaleX, 1}});
  // Read before any advance, so fromTo itself must have written the start value.
  EXPECT_DOUBLE_EQ(s->scaleX(), 2);
  engine.tweens().to(s, 0.1, {{TweenProperty::GlowColor, 0xFFFFFF}, {TweenProperty::GlowBlurX, 20}});
  engine.advance(200);
  EXPECT_DOUBLE_EQ(s->scaleX(), 1);
  auto glow = std::get<GlowFilter>(s->filters().at(0));
  EXPECT_EQ(glow.color, 0xFFFFFFu);
  EXPECT_DOUBLE_EQ(glow.blurX, 20);
}

TEST_F(EngineTest, KillingATweenLeavesTheValueWhereItStands) {
  auto s = box(0, 0, 10, 10);
  bool done = false;
  engine.tweens().to(s, 1, {{TweenProperty::X, 100}}, {.ease = ease::linear, .onComplete = [&] { done = true; }});
  engine.advance(500);
  engine.tweens().killTweensOf(s.get());
  // The exact value depends on where the frames fell, so it is recorded here and compared after
  // the tween's natural end has passed.
  double at = s->x();
  engine.advance(1000);
  EXPECT_DOUBLE_EQ(s->x(), at);
  EXPECT_FALSE(done);
}
