/*
 * Drives the blink effect through the engine's clock and simulated presses, and reads the outcome
 * from the target's alpha, scale and listeners. SetUp puts a box on the stage, because a press can
 * only find an object that is there. The waits follow the half-cycle of 500 ms: down to alpha 0.5
 * and 1.1 times the scale, then back. A wait of 550 ms therefore covers one half-cycle with some
 * slack.
 */
#include <type_traits>

#include "engine/events/MouseEvent.h"
#include "tests/toolkit/ToolkitFixture.h"
#include "toolkit/ru/effects/BlinkEffect.h"
#include "toolkit/ru3/effects/BlinkEffect.h"

namespace {

// Both faces name the one effect, so its tests run once.
static_assert(std::is_same_v<ru::tolvanek::BlinkEffect, ru3::tolvanek::BlinkEffect>);

class BlinkEffectTest : public ToolkitTest {
 protected:
  std::shared_ptr<engine::Sprite> target = box(100, 100, 80, 80);
  void SetUp() override { stage().addChild(target); }
  void press() {
    stage().pointerDown(110, 110);
    stage().pointerUp(110, 110);
  }
};

TEST_F(BlinkEffectTest, BlinksUntilPressedThenComesToRestWithinHalfASecond) {
  // The temporary dies at the end of this statement, so the blinks that follow prove the effect
  // runs without an owner.
  ru::tolvanek::BlinkEffect{target};  // nobody keeps it
  engine.advance(250);
  EXPECT_LT(target->alpha(), 1);
  EXPECT_GT(target->scaleX(), 1);
  engine.advance(2750);  // three blinks on, still going
  // At 3000 ms a cycle has just ended and alpha is back at 1, so the check needs another 250 ms to
  // land in the middle of a dim.
  engine.advance(250);
  EXPECT_LT(target->alpha(), 1);
  press();
  engine.advance(550);
  EXPECT_EQ(target->alpha(), 1);
  EXPECT_EQ(target->scaleX(), 1);
  EXPECT_EQ(target->scaleY(), 1);
  EXPECT_FALSE(target->hasEventListener(engine::MouseEvent::MOUSE_DOWN));
  engine.advance(2000);
  EXPECT_EQ(target->alpha(), 1);
}

TEST_F(BlinkEffectTest, ALimitOfOneGivesOneBlink) {
  ru3::tolvanek::BlinkEffect blink(target, 1);
  EXPECT_TRUE(blink.blinking());
  engine.advance(500);
  EXPECT_DOUBLE_EQ(target->alpha(), 0.5) << "dimmed at the turn";
  EXPECT_DOUBLE_EQ(target->scaleX(), 1.1);
  EXPECT_FALSE(blink.blinking()) << "the limit ends it as the last half-cycle begins";
  engine.advance(550);
  EXPECT_EQ(target->alpha(), 1);
  EXPECT_DOUBLE_EQ(target->scaleX(), 1);
  engine.advance(1500);
  EXPECT_EQ(target->alpha(), 1);
}

TEST_F(BlinkEffectTest, APressMidDimJumpsToTheDimEndThenBrightensBack) {
  ru::tolvanek::BlinkEffect blink(target);
  engine.advance(250);
  ASSERT_GT(target->alpha(), 0.5);
  press();
  // No time passes between the press and this check: the jump to the dim end happens inside the
  // press itself.
  EXPECT_DOUBLE_EQ(target->alpha(), 0.5);
  EXPECT_DOUBLE_EQ(target->scaleX(), 1.1);
  engine.advance(250);
  EXPECT_GT(target->alpha(), 0.5);
  EXPECT_LT(target->scaleX(), 1.1);
  engine.advance(300);
  EXPECT_EQ(target->alpha(), 1);
  EXPECT_DOUBLE_EQ(target->scaleX(), 1);
  EXPECT_FALSE(blink.blinking());
}

TEST_F(BlinkEffectTest, ScalesAreFactorsOfTheTargetsOwnScale) {
  target->setScaleX(0.5);
  target->setScaleY(0.5);
  ru::tolvanek::BlinkEffect blink(target);
  engine.advance(500);
  // 0.5 × 1.1 = 0.55; an absolute scale would give 1.1 here.
  EXPECT_DOUBLE_EQ(target->scaleX(), 0.55);
  EXPECT_DOUBLE_EQ(target->scaleY(), 0.55);
  blink.end();
  engine.advance(550);
  EXPECT_DOUBLE_EQ(target->scaleX(), 0.5);
  EXPECT_EQ(target->alpha(), 1);
}

TEST_F(BlinkEffectTest, ANewTargetTakesTheBlinkOver) {
  auto other = box(300, 300, 40, 40);
  stage().addChild(other);
  ru::tolvanek::BlinkEffect blink(target);
  engine.advance(250);
  blink.setDisplayObject(other);
  EXPECT_EQ(blink.displayObject(), other);
  engine.advance(550);
  EXPECT_EQ(target->alpha(), 1);
  EXPECT_FALSE(target->hasEventListener(engine::MouseEvent::MOUSE_DOWN));
  EXPECT_TRUE(other->hasEventListener(engine::MouseEvent::MOUSE_DOWN));
}

TEST_F(BlinkEffectTest, AnEndlessBlinkLetsGoOfATargetThatIsGone) {
  std::weak_ptr<engine::Sprite> watch = target;
  ru::tolvanek::BlinkEffect{target};
  stage().removeChild(target);
  // The stage and the fixture both have to drop the box, or the weak pointer could not expire
  // whatever the effect does.
  target.reset();
  engine.advance(600);
  EXPECT_TRUE(watch.expired());
  EXPECT_TRUE(errors.empty());
}

}  // namespace
