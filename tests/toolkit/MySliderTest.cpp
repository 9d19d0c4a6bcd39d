/*
 * Checks a slider that turns clicks and drags into a share from 0 to 1 in steps of a hundredth.
 * Pointer gestures go through the stage and come back through the callback, while setShare moves
 * the knob and the band silently. The knob's x counts from the start of the track, so at rest it
 * is 200 times the share. A click reports at once and the knob then glides for 0.2 s, so tests
 * advance time before they read its final place.
 */
#include <vector>

#include "engine/display/BitmapData.h"
#include "tests/toolkit/ToolkitFixture.h"
#include "toolkit/ru/display/MySlider.h"
#include "toolkit/ru3/display/MySlider.h"

namespace {

// A slider 230 × 30 at the stage's origin: r = 15, the track runs from x = 15 to x = 215 (L = 200)
// along y = 15.
class MySliderTest : public ToolkitTest {
 protected:
  // The shares passed to the callback, in order. Tests clear it between cases, and an empty list
  // means that nobody was called.
  std::vector<double> reported;
  std::shared_ptr<ru::tolvanek::MySlider> slider;

  void SetUp() override {
    slider = std::make_shared<ru::tolvanek::MySlider>([this](double s) { reported.push_back(s); }, 230, 30);
    stage().addChild(slider);
  }
  // Press and release at one point with no time in between, so a glide has not moved the knob yet
  // when this returns.
  void click(double x, double y = 15) {
    stage().pointerDown(x, y);
    stage().pointerUp(x, y);
  }
  // The stage x at which the knob's own x is 0.
  double trackStart() const { return 15; }
};

TEST_F(MySliderTest, LayoutAfterConstruction) {
  EXPECT_EQ(slider->sliderWidth(), 200u);
  EXPECT_EQ(slider->share(), 1);
  EXPECT_EQ(slider->knob()->x(), 0) << "the knob waits at the start until the owner sets the share";
  EXPECT_EQ(slider->band()->scaleX(), 0);
  // Measured on the stage: the centre is at x = 15 and the radius is 7.5, so the left edge lies at
  // 7.5.
  engine::Rectangle knob = slider->knob()->getRect(&stage());
  EXPECT_DOUBLE_EQ(knob.width, 15);  // radius r / 2
  EXPECT_DOUBLE_EQ(knob.x, 15 - 7.5);
}

TEST_F(MySliderTest, RoundingOfShares) {
  struct Case {
    double in, out;
  };
  // Shares below 0.01 become 0, even 0.0099, which plain rounding would lift to 0.01. Halves go
  // up, as 0.125 to 0.13, and values outside 0 to 1 are clamped.
  for (Case c : std::vector<Case>{{0.004, 0}, {0.0099, 0}, {0.01, 0.01}, {0.455, 0.46}, {0.125, 0.13},
                                  {0.99, 0.99}, {0.996, 1}, {-3, 0}, {7, 1}})
    EXPECT_DOUBLE_EQ(toolkit::SliderCore::roundShare(c.in), c.out) << c.in;
}

TEST_F(MySliderTest, ClicksAlongTheTrack) {
  struct Case {
    double percent, share;
  };
  // 45.6 % is a click at x = 15 + 91.2 = 106.2, reported as 0.46. The knob then settles at 200 ×
  // 0.46 = 92, not under the pointer at 91.2.
  for (Case c : std::vector<Case>{{0.5, 0}, {45.6, 0.46}, {99.5, 1}}) {
    slider->setShare(c.percent < 50 ? 1 : 0);  // keep the knob away from the clicked point
    reported.clear();
    click(trackStart() + 200 * c.percent / 100);
    EXPECT_EQ(reported, std::vector<double>{c.share}) << c.percent;
    EXPECT_DOUBLE_EQ(slider->share(), c.share);
    engine.advance(250);
    EXPECT_DOUBLE_EQ(slider->knob()->x(), 200 * c.share) << c.percent;
    EXPECT_DOUBLE_EQ(slider->band()->scaleX(), c.share) << c.percent;
  }
}

TEST_F(MySliderTest, AClickGlidesTheKnobWhileTheCallbackAlreadyHasTheShare) {
  slider->setShare(0);
  click(trackStart() + 100, 3);  // high above the line, still on the track's hit area
  ASSERT_EQ(reported, std::vector<double>{0.5});
  EXPECT_EQ(slider->knob()->x(), 0);
  // Three frames make 0.1 s, so seven in all pass the end of the glide. The wide range in between
  // allows for easing.
  engine.runFrames(3);  // 0.1 s of 0.2 s
  EXPECT_GT(slider->knob()->x(), 20);
  EXPECT_LT(slider->knob()->x(), 80);
  engine.runFrames(4);
  EXPECT_DOUBLE_EQ(slider->knob()->x(), 100);
}

TEST_F(MySliderTest, WritingTheShareMovesAtOnceWithoutCallingBack) {
  slider->setShare(0.004);
  EXPECT_EQ(slider->knob()->x(), 0);
  EXPECT_EQ(slider->share(), 0);
  slider->setShare(0.996);
  EXPECT_EQ(slider->knob()->x(), 200);
  EXPECT_EQ(slider->band()->scaleX(), 1);
  EXPECT_TRUE(reported.empty());
}

TEST_F(MySliderTest, AClickOnTheKnobDoesNotMoveIt) {
  slider->setShare(0.5);
  // 3 px off the centre is still inside the knob's radius of 7.5, so the track does not get this
  // press.
  click(trackStart() + 103);
  EXPECT_TRUE(reported.empty());
  EXPECT_EQ(slider->knob()->x(), 100);
}

TEST_F(MySliderTest, DragKeepsTheKnobsOffsetAndReportsInHundredths) {
  slider->setShare(0.5);
  const double knobX = trackStart() + 100;
  stage().pointerDown(knobX + 3, 15);  // 3 px right of the knob's centre
  stage().pointerMove(knobX + 3 + 20.7, 16);
  // The knob follows the pointer exactly, 100 + 20.7, while share and band use the rounded value:
  // 120.7 / 200 = 0.6035 gives 0.6. The pointer's step down by 1 px does not move the knob off the
  // line.
  EXPECT_DOUBLE_EQ(slider->knob()->x(), 120.7);
  EXPECT_EQ(slider->knob()->y(), 0);
  ASSERT_FALSE(reported.empty());
  EXPECT_DOUBLE_EQ(reported.back(), 0.6);
  EXPECT_DOUBLE_EQ(slider->band()->scaleX(), 0.6);
  stage().pointerUp(knobX + 3 + 20.7, 16);
  size_t n = reported.size();
  stage().pointerMove(knobX + 60, 15);
  EXPECT_EQ(reported.size(), n) << "released: no more drag";
  EXPECT_DOUBLE_EQ(slider->knob()->x(), 120.7);
}

TEST_F(MySliderTest, DraggingAgainstEitherEndStopsThereAndLeavingTheKnobEndsTheDrag) {
  for (double end : {200.0, 0.0}) {
    slider->setShare(0.5);
    reported.clear();
    double x = trackStart() + 100;
    stage().pointerDown(x, 15);
    const double step = end > 100 ? 4 : -4;
    // Small steps let the knob reach the end first; the pointer then slips off it and that ends
    // the drag.
    for (int k = 0; k < 40; ++k) stage().pointerMove(x += step, 15);  // 160 px: 60 beyond the end
    EXPECT_EQ(slider->knob()->x(), end);
    EXPECT_EQ(slider->share(), end / 200);
    EXPECT_EQ(reported.back(), end / 200);
    EXPECT_EQ(stage().dragged(), nullptr) << "the pointer left the knob";
    stage().pointerUp(x, 15);
  }
}

TEST_F(MySliderTest, OneMoveThatFlingsThePointerPastTheEndStillReportsTheEnd) {
  slider->setShare(0.5);
  stage().pointerDown(trackStart() + 100, 15);
  // A single jump of 300 px: the knob has to be moved and its share reported before the drag is
  // dropped.
  stage().pointerMove(trackStart() + 400, 15);  // the knob stops at the end, the pointer flies on
  EXPECT_EQ(stage().dragged(), nullptr);
  EXPECT_EQ(slider->knob()->x(), 200);
  ASSERT_FALSE(reported.empty());
  EXPECT_EQ(reported.back(), 1);
}

TEST_F(MySliderTest, TheVersionsDifferOnlyInTheBandsOpacity) {
  // A null callback is accepted, and setShare does not call it.
  auto workout = std::make_shared<ru3::tolvanek::MySlider>(nullptr, 230, 30);
  workout->setShare(1);
  slider->setShare(1);
  slider->setY(100);
  stage().addChild(workout);
  auto pixel = [&](const engine::DisplayObject& obj, double x, double y) {
    // A bitmap of one pixel: shifting the drawing by (-x, -y) puts the wanted point on it. The
    // point is in the object's own coordinates, so moving the slider down the stage changes
    // nothing.
    engine::BitmapData bd(1, 1, true, 0);
    bd.draw(obj, engine::Matrix::translation(-x, -y));
    return bd.getPixel32(0, 0);
  };
  // On the line, left of the knob: the band over the light line.
  uint32_t shop = pixel(*slider, 60, 15), work = pixel(*workout, 60, 15);
  // Shifting by 16 picks out red and by 8 green. Green tells the bands apart, as the light line
  // beneath adds to it where the band is translucent.
  EXPECT_EQ(shop >> 16 & 0xFF, 0xFFu);
  EXPECT_LT(work >> 8 & 0xFF, 0x40u);
  EXPECT_GT(work >> 8 & 0xFF, shop >> 8 & 0xFF) << "the workout band lets the light line through";
}

}  // namespace
