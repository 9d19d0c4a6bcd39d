/*
 * Runs the particle burst of both faces in 20 ms ticks and checks where particles are born, how
 * long they live and when the burst lets itself go. A burst takes a source object and a budget,
 * and starts working once it is a child of a container. It then lives on its own timer, so the
 * ownership tests keep a weak pointer and drop their strong one. Birth places are compared in
 * stage coordinates, which makes them independent of the container's transform.
 */
#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "engine/display/Bitmap.h"
#include "tests/toolkit/Faces.h"
#include "tests/toolkit/ToolkitFixture.h"

namespace {

template <class F>
class FlickeringTest : public ToolkitTest {
 protected:
  std::shared_ptr<engine::Sprite> layer = std::make_shared<engine::Sprite>();
  void SetUp() override { stage().addChild(layer); }

  static std::shared_ptr<engine::Shape> ring(double cx, double cy, double outer, double inner) {
    return testshapes::ring(cx, cy, outer, inner);
  }
  // Runs the burst tick by tick; returns the stage point of every particle born.
  std::vector<engine::Point> births(toolkit::FlickeringCore& f, int ticks) {
    // Particles are told apart by address, so ticks must stay below 50: a particle is removed in
    // its 50th tick, and a later one could then reuse its address and be missed.
    std::set<const engine::DisplayObject*> seen;
    std::vector<engine::Point> out;
    for (int k = 0; k < ticks; ++k) {
      engine.advance(20);
      // The particle's origin is mapped, so its own scale and rotation have no effect on the
      // recorded point.
      for (auto& c : f.children())
        if (seen.insert(c.get()).second) out.push_back(c->localToGlobal({0, 0}));
    }
    return out;
  }
};

// Each test body below is compiled once per face. The fixture is a template there, which is why
// its members are reached through this->.
TYPED_TEST_SUITE(FlickeringTest, Faces, FaceNames);

TYPED_TEST(FlickeringTest, BudgetsOfZeroAndOneTryNothingAndLeaveWhenTheCountExceedsThem) {
  for (uint32_t budget : {0u, 1u}) {
    auto f = std::make_shared<typename TypeParam::Flickering>(this->box(0, 0, 400, 400), budget);
    this->layer->addChild(f);
    // With a budget of 1 the first tick brings the count to 1, which is not above the budget, so
    // the burst stays; the second makes it 2 and the burst leaves. With 0 this loop is skipped and
    // the first tick ends it.
    for (uint32_t tick = 1; tick <= budget; ++tick) {
      this->engine.advance(20);
      EXPECT_EQ(f->parent(), this->layer.get());
    }
    this->engine.advance(20);
    EXPECT_EQ(f->parent(), nullptr) << budget;
    EXPECT_EQ(f->numChildren(), 0);
    EXPECT_FALSE(f->running());
  }
}

TYPED_TEST(FlickeringTest, ACancelledBurstEndsAtOnceLeavesItsContainerAndLetsItselfGo) {
  auto source = this->box(0, 0, 400, 400);
  this->stage().addChild(source);
  std::weak_ptr<typename TypeParam::Flickering> watch;
  {
    auto f = std::make_shared<typename TypeParam::Flickering>(source, 50);
    watch = f;
    this->layer->addChild(f);
  }
  this->engine.advance(200);
  // Cancelling takes the burst out of the layer, so this strong pointer keeps it alive for the
  // checks. It has to be reset before the expiry check, which would otherwise see the test's own
  // hold.
  auto f = watch.lock();
  ASSERT_TRUE(f->running());
  ASSERT_GT(f->numChildren(), 0);
  f->cancel();
  EXPECT_FALSE(f->running());
  EXPECT_EQ(f->parent(), nullptr);
  EXPECT_EQ(this->layer->numChildren(), 0);
  f.reset();
  EXPECT_TRUE(watch.expired()) << "its timer no longer holds it";
  this->engine.advance(500);
  EXPECT_TRUE(this->errors.empty());
}

TYPED_TEST(FlickeringTest, NoParticleIsBornInARingsHole) {
  auto source = this->ring(200, 200, 100, 60);
  this->stage().addChild(source);
  auto f = std::make_shared<typename TypeParam::Flickering>(source);
  this->layer->addChild(f);
  auto points = this->births(*f, 49);
  EXPECT_GT(points.size(), 10u);
  for (auto p : points) {
    double d = std::hypot(p.x - 200, p.y - 200);
    // The ring is filled between radii 60 and 100; one pixel of tolerance on each side allows for
    // its edges.
    EXPECT_GE(d, 59) << p.x << "," << p.y;
    EXPECT_LE(d, 101) << p.x << "," << p.y;
  }
}

TYPED_TEST(FlickeringTest, ParticlesOnlyAtStageCoordinatesOfZeroAndAbove) {
  // The box covers -60 to 40 on both axes, so only 40 × 40 of its 100 × 100 is eligible, 16% of
  // the area. Spread evenly, about 8 of 49 tries would land there, well under the bound of 20.
  auto source = this->box(-60, -60, 100, 100);
  this->stage().addChild(source);
  auto f = std::make_shared<typename TypeParam::Flickering>(source);
  this->layer->addChild(f);
  auto points = this->births(*f, 49);
  EXPECT_GT(points.size(), 0u);
  EXPECT_LT(points.size(), 20u) << "most tries fall at negative coordinates";
  for (auto p : points) {
    EXPECT_GE(p.x, 0);
    EXPECT_GE(p.y, 0);
  }
}

TYPED_TEST(FlickeringTest, ParticlesSitOverTheSourceWhateverTheContainersTransform) {
  auto source = this->ring(240, 400, 120, 80);
  this->stage().addChild(source);
  // Shift, uneven scale and rotation together make sure that a birth point left in the wrong
  // coordinate space would miss the ring.
  this->layer->setX(30);
  this->layer->setY(-20);
  this->layer->setScaleX(2);
  this->layer->setScaleY(0.5);
  this->layer->setRotation(30);
  auto f = std::make_shared<typename TypeParam::Flickering>(source);
  this->layer->addChild(f);
  auto points = this->births(*f, 30);
  ASSERT_GT(points.size(), 5u);
  // The last argument asks for a test against the drawn shape, so a point in the hole counts as a
  // miss although it is inside the bounds.
  for (auto p : points) EXPECT_TRUE(source->hitTestPoint(p.x, p.y, true)) << p.x << "," << p.y;
}

TYPED_TEST(FlickeringTest, AParticleLivesFiftyTicks) {
  // A budget of 2 yields exactly one particle, and the source is large enough that this single try
  // cannot miss.
  auto f = std::make_shared<typename TypeParam::Flickering>(this->box(0, 0, 480, 800), 2);
  this->layer->addChild(f);
  this->engine.advance(20);  // the birth tick counts
  ASSERT_EQ(f->numChildren(), 1);
  auto g = std::dynamic_pointer_cast<typename TypeParam::Glitter>(f->getChildAt(0));
  ASSERT_TRUE(g);
  const double full = TypeParam::kFullLife;
  // One tick takes 2% of the full life and adds 0.04 to the scale and 12 degrees to the rotation.
  EXPECT_DOUBLE_EQ(g->life(), 0.98 * full);
  EXPECT_DOUBLE_EQ(g->scaleX(), 0.04);
  EXPECT_DOUBLE_EQ(g->rotation(), 12);
  this->engine.advance(23 * 20);
  // After 24 ticks the scale is 24 × 0.04 = 0.96 and the life 1 - 24 × 0.02 = 0.52 of the full
  // one. The next 25 ticks take 0.04 off each time, so the scale ends just below zero at -0.04.
  // The repeated additions gather rounding error, hence the tolerance.
  EXPECT_NEAR(g->scaleX(), 0.96, 1e-12);
  EXPECT_DOUBLE_EQ(g->life(), 0.52 * full);
  this->engine.advance(25 * 20);
  EXPECT_NEAR(g->scaleX(), -0.04, 1e-12);
  EXPECT_DOUBLE_EQ(g->life(), 0.02 * full);
  EXPECT_EQ(f->numChildren(), 1);
  this->engine.advance(20);
  EXPECT_EQ(f->numChildren(), 0) << "removed in its 50th tick";
  EXPECT_EQ(f->parent(), nullptr);
}

TYPED_TEST(FlickeringTest, AnEffectThatLostItsParentStopsQuietly) {
  std::weak_ptr<typename TypeParam::Flickering> watch;
  {
    auto f = std::make_shared<typename TypeParam::Flickering>(this->box(0, 0, 480, 800));
    watch = f;
    this->layer->addChild(f);
  }
  this->engine.advance(200);
  ASSERT_FALSE(watch.expired());
  ASSERT_GT(watch.lock()->numChildren(), 0);
  this->layer->removeChild(watch.lock());
  // Particles present at the removal are at most 200 ms old and live for 1000 ms, so after this
  // wait they are still running. The later 2500 ms leave them time to finish.
  this->engine.advance(500);
  EXPECT_FALSE(watch.expired()) << "it ticks on unseen";
  this->engine.advance(2500);
  EXPECT_TRUE(watch.expired()) << "stopped and let go once its last particle is gone";
  EXPECT_TRUE(this->errors.empty());
}

TYPED_TEST(FlickeringTest, ParticlesShareOnePictureAndTakeNoPointer) {
  typename TypeParam::Glitter a, b;
  auto pa = std::dynamic_pointer_cast<engine::Bitmap>(a.getChildAt(0));
  auto pb = std::dynamic_pointer_cast<engine::Bitmap>(b.getChildAt(0));
  ASSERT_TRUE(pa && pb);
  EXPECT_EQ(pa->bitmapData(), pb->bitmapData());
  EXPECT_FALSE(a.mouseEnabled());
  // The bright dot at the centre is solid; the halo fades out toward the rim.
  auto& bd = *pa->bitmapData();
  int c = bd.width() / 2;
  // The top byte of the pixel is its alpha: full at the centre, faint 14 pixels out and zero in
  // the corner.
  EXPECT_EQ(bd.getPixel32(c, c) >> 24, 0xFFu);
  EXPECT_LT(bd.getPixel32(c + 14, c) >> 24, 0x40u);
  EXPECT_EQ(bd.getPixel32(0, 0) >> 24, 0u);
}

}  // namespace
