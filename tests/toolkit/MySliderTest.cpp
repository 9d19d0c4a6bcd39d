/*
 * Presses, drags and writes on the sliders of both faces, comparing three things: the share, the
 * shares handed to the callback, and the places of knob and band. Pointer input changes the share
 * and reports it, while setShare moves everything at once and stays silent. The tests therefore
 * use setShare to prepare a position and clear the recorded shares before the input they examine.
 * Shares are rounded to hundredths; a click lets the knob glide for 0.2 s, whereas a drag moves it
 * directly.
 */
#include <vector>

#include "engine/display/BitmapData.h"
#include "tests/toolkit/Faces.h"
#include "tests/toolkit/ToolkitFixture.h"

namespace {

// A slider 230 × 30 at the stage's origin: r = 15, the track runs from x = 15 to x = 215 (L = 200)
// along y = 15. Both faces' sliders behave alike; only their bands differ.
template <class F>
class MySliderTest : public ToolkitTest {
 protected:
  std::vector<double> reported;
  std::shared_ptr<toolkit::SliderCore> slider;

  void SetUp() override {
    // Each callback adds one entry, so an empty list means that the slider did not call back at
    // all.
    slider = std::make_shared<typename F::MySlider>([this](double s) { reported.push_back(s); }, 230, 30);
    stage().addChild(slider);
  }
  void click(double x, double y = 15) {
    stage().pointerDown(x, y);
    stage().pointerUp(x, y);
  }
  double trackStart() const { return 15; }
};
TYPED_TEST_SUITE(MySliderTest, Faces, FaceNames);

TYPED_TEST(MySliderTest, LayoutAfterConstruction) {
  // 230 minus a radius of 15 at each end leaves 200.
  EXPECT_EQ(this->slider->sliderWidth(), 200u);
  EXPECT_EQ(this->slider->share(), 1);
  EXPECT_EQ(this->slider->knob()->x(), 0) << "the knob waits at the start until the owner sets the share";
  EXPECT_EQ(this->slider->band()->scaleX(), 0);
  engine::Rectangle knob = this->slider->knob()->getRect(&this->stage());
  EXPECT_DOUBLE_EQ(knob.width, 15);  // radius r / 2
  EXPECT_DOUBLE_EQ(knob.x, 15 - 7.5);
}

TEST(SliderCoreTest, RoundingOfShares) {
  struct Case {
    double in, out;
  };
  // Halves go up (0.455 gives 0.46), but anything below 0.01 becomes 0: 0.0099 would be 0.01 under
  // plain rounding. Values outside 0 to 1 are clamped.
  for (Case c : std::vector<Case>{{0.004, 0},
                                  {0.0099, 0},
                                  {0.01, 0.01},
                                  {0.455, 0.46},
                                  {0.125, 0.13},
                                  {0.99, 0.99},
                                  {0.996, 1},
                                  {-3, 0},
                                  {7, 1}})
    EXPECT_DOUBLE_EQ(toolkit::SliderCore::roundShare(c.in), c.out) << c.in;
}

TYPED_TEST(MySliderTest, ClicksAlongTheTrack) {
  struct Case {
    double percent, share;
  };
  for (Case c : std::vector<Case>{{0.5, 0}, {45.6, 0.46}, {99.5, 1}}) {
    // A click that lands on the knob is not taken as a click on the track, so the knob is first
    // sent to the far end.
    this->slider->setShare(c.percent < 50 ? 1 : 0);  // keep the knob away from the clicked point
    this->reported.clear();
    // 45.6% lies 91.2 px along the track and is reported as 0.46. The knob then settles at 200 ×
    // 0.46 = 92, the place of the rounded share and not of the pointer.
    this->click(this->trackStart() + 200 * c.percent / 100);
    EXPECT_EQ(this->reported, std::vector<double>{c.share}) << c.percent;
    EXPECT_DOUBLE_EQ(this->slider->share(), c.share);
    this->engine.advance(250);
    EXPECT_DOUBLE_EQ(this->slider->knob()->x(), 200 * c.share) << c.percent;
    EXPECT_DOUBLE_EQ(this->slider->band()->scaleX(), c.share) << c.percent;
  }
}

TYPED_TEST(MySliderTest, AClickGlidesTheKnobWhileTheCallbackAlreadyHasTheShare) {
  this->slider->setShare(0);
  this->click(this->trackStart() + 100, 3);  // high above the line, still on the track's hit area
  ASSERT_EQ(this->reported, std::vector<double>{0.5});
  EXPECT_EQ(this->slider->knob()->x(), 0);
  // The wide bounds only ask that the knob is under way, whatever the easing. Four more frames
  // bring the total to about 0.23 s, past the end of the glide.
  this->engine.runFrames(3);  // 0.1 s of 0.2 s
  EXPECT_GT(this->slider->knob()->x(), 20);
  EXPECT_LT(this->slider->knob()->x(), 80);
  this->engine.runFrames(4);
  EXPECT_DOUBLE_EQ(this->slider->knob()->x(), 100);
}

TYPED_TEST(MySliderTest, WritingTheShareMovesAtOnceWithoutCallingBack) {
  this->slider->setShare(0.004);
  EXPECT_EQ(this->slider->knob()->x(), 0);
  EXPECT_EQ(this->slider->share(), 0);
  this->slider->setShare(0.996);
  EXPECT_EQ(this->slider->knob()->x(), 200);
  EXPECT_EQ(this->slider->band()->scaleX(), 1);
  EXPECT_TRUE(this->reported.empty());
}

TYPED_TEST(MySliderTest, AClickOnTheKnobDoesNotMoveIt) {
  this->slider->setShare(0.5);
  // 3 px off the centre is within the knob's radius of 7.5. Taken as a track click, it would have
  // reported 0.52.
  this->click(this->trackStart() + 103);
  EXPECT_TRUE(this->reported.empty());
  EXPECT_EQ(this->slider->knob()->x(), 100);
}

TYPED_TEST(MySliderTest, DragKeepsTheKnobsOffsetAndReportsInHundredths) {
  this->slider->setShare(0.5);
  const double knobX = this->trackStart() + 100;
  this->stage().pointerDown(knobX + 3, 15);  // 3 px right of the knob's centre
  this->stage().pointerMove(knobX + 3 + 20.7, 16);
  // The knob moves by the pointer's 20.7 px and does not jump to centre itself under it. Its place
  // stays exact, while the share, 120.7 / 200 = 0.6035, and the band take the rounded 0.6.
  EXPECT_DOUBLE_EQ(this->slider->knob()->x(), 120.7);
  EXPECT_EQ(this->slider->knob()->y(), 0);
  ASSERT_FALSE(this->reported.empty());
  EXPECT_DOUBLE_EQ(this->reported.back(), 0.6);
  EXPECT_DOUBLE_EQ(this->slider->band()->scaleX(), 0.6);
  this->stage().pointerUp(knobX + 3 + 20.7, 16);
  size_t n = this->reported.size();
  this->stage().pointerMove(knobX + 60, 15);
  EXPECT_EQ(this->reported.size(), n) << "released: no more drag";
  EXPECT_DOUBLE_EQ(this->slider->knob()->x(), 120.7);
}

TYPED_TEST(MySliderTest, DraggingAgainstEitherEndStopsThereAndLeavingTheKnobEndsTheDrag) {
  for (double end : {200.0, 0.0}) {
    this->slider->setShare(0.5);
    this->reported.clear();
    double x = this->trackStart() + 100;
    this->stage().pointerDown(x, 15);
    const double step = end > 100 ? 4 : -4;
    // The knob reaches the end after 25 steps. Two steps later the pointer is 8 px past its
    // centre, beyond the radius of 7.5, so the drag ends while the knob stays at the end.
    for (int k = 0; k < 40; ++k) this->stage().pointerMove(x += step, 15);  // 160 px: 60 beyond the end
    EXPECT_EQ(this->slider->knob()->x(), end);
    EXPECT_EQ(this->slider->share(), end / 200);
    EXPECT_EQ(this->reported.back(), end / 200);
    EXPECT_EQ(this->stage().dragged(), nullptr) << "the pointer left the knob";
    this->stage().pointerUp(x, 15);
  }
}

TYPED_TEST(MySliderTest, OneMoveThatFlingsThePointerPastTheEndStillReportsTheEnd) {
  this->slider->setShare(0.5);
  this->stage().pointerDown(this->trackStart() + 100, 15);
  // This one move both pushes the knob to its end and takes the pointer off it, so the end share
  // has to be reported even though the drag is over afterwards.
  this->stage().pointerMove(this->trackStart() + 400, 15);  // the knob stops at the end, the pointer flies on
  EXPECT_EQ(this->stage().dragged(), nullptr);
  EXPECT_EQ(this->slider->knob()->x(), 200);
  ASSERT_FALSE(this->reported.empty());
  EXPECT_EQ(this->reported.back(), 1);
}

TEST_F(ToolkitTest, TheSlidersDifferOnlyInTheBandsOpacity) {
  auto shopping = std::make_shared<Shopping::MySlider>(nullptr, 230, 30);
  auto workout = std::make_shared<Workout::MySlider>(nullptr, 230, 30);
  workout->setShare(1);
  shopping->setShare(1);
  shopping->setY(100);
  stage().addChild(shopping);
  stage().addChild(workout);
  auto pixel = [&](const engine::DisplayObject& obj, double x, double y) {
    // The bitmap is a single pixel, and the translation brings the wanted point onto it. Drawing
    // works in the object's own coordinates, so the shopping slider's y of 100 does not matter.
    engine::BitmapData bd(1, 1, true, 0);
    bd.draw(obj, engine::Matrix::translation(-x, -y));
    return bd.getPixel32(0, 0);
  };
  // On the line, left of the knob: the band over the light line.
  uint32_t shop = pixel(*shopping, 60, 15), work = pixel(*workout, 60, 15);
  // The shift isolates the red byte here and the green byte below. A higher green in the workout
  // band means more of the light line shows through.
  EXPECT_EQ(shop >> 16 & 0xFF, 0xFFu);
  EXPECT_LT(work >> 8 & 0xFF, 0x40u);
  EXPECT_GT(work >> 8 & 0xFF, shop >> 8 & 0xFF) << "the workout band lets the light line through";
}

}  // namespace
