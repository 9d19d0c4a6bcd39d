/*
 * Checks bursts that scatter short-lived particles over the visible area of a source object, in
 * steps of 20 ms. A burst is itself a display container: its particles are its children, and it
 * leaves its parent once its budget of ticks is spent and the last particle has gone, or at once
 * when cancelled. Its timer keeps it alive meanwhile, even without a parent, which the tests
 * follow through weak pointers. Positions are compared in stage coordinates, since burst and
 * source may hang under different parents.
 */
#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "engine/display/Bitmap.h"
#include "tests/toolkit/ToolkitFixture.h"
#include "toolkit/ru/effects/Flickering.h"
#include "toolkit/ru/effects/Glitter.h"
#include "toolkit/ru3/effects/Flickering.h"
#include "toolkit/ru3/effects/Glitter.h"

namespace {

class FlickeringTest : public ToolkitTest {
 protected:
  std::shared_ptr<engine::Sprite> layer = std::make_shared<engine::Sprite>();
  void SetUp() override { stage().addChild(layer); }

  static std::shared_ptr<engine::Shape> ring(double cx, double cy, double outer, double inner) {
    return testshapes::ring(cx, cy, outer, inner);
  }
  // Runs the burst tick by tick; returns the stage point of every particle born.
  std::vector<engine::Point> births(toolkit::FlickeringCore& f, int ticks) {
    // Particles are told apart by address. Callers run at most 49 ticks, fewer than the 50 a
    // particle lives, so no address is freed and used again while births are counted.
    std::set<const engine::DisplayObject*> seen;
    std::vector<engine::Point> out;
    for (int k = 0; k < ticks; ++k) {
      // One tick at a time, so a particle is recorded in the tick in which it appears.
      engine.advance(20);
      for (auto& c : f.children())
        if (seen.insert(c.get()).second) out.push_back(c->localToGlobal({0, 0}));
    }
    return out;
  }
};

TEST_F(FlickeringTest, BudgetsOfZeroAndOneTryNothingAndLeaveWhenTheCountExceedsThem) {
  for (uint32_t budget : {0u, 1u}) {
    auto f = std::make_shared<ru::tolvanek::Flickering>(box(0, 0, 400, 400), budget);
    layer->addChild(f);
    // With a budget of 0 this loop does not run and the burst leaves on its first tick. With 1 it
    // stays through tick 1 and leaves on tick 2.
    for (uint32_t tick = 1; tick <= budget; ++tick) {
      engine.advance(20);
      EXPECT_EQ(f->parent(), layer.get());
    }
    engine.advance(20);
    EXPECT_EQ(f->parent(), nullptr) << budget;
    EXPECT_EQ(f->numChildren(), 0);
    EXPECT_FALSE(f->running());
  }
}

TEST_F(FlickeringTest, ACancelledBurstLeavesItsContainerAndLetsItselfGo) {
  auto source = box(0, 0, 400, 400);
  stage().addChild(source);
  auto f = std::make_shared<ru::tolvanek::Flickering>(source, 50);
  layer->addChild(f);
  // Ten ticks, well within the budget of 50, so the burst is cancelled in full swing.
  engine.advance(200);
  ASSERT_TRUE(f->running());
  f->cancel();
  EXPECT_FALSE(f->running());
  EXPECT_EQ(f->parent(), nullptr);
  std::weak_ptr<ru::tolvanek::Flickering> weak = f;
  f.reset();
  EXPECT_TRUE(weak.expired());  // its timer no longer holds it
}

TEST_F(FlickeringTest, NoParticleIsBornInARingsHole) {
  auto source = ring(200, 200, 100, 60);
  stage().addChild(source);
  auto f = std::make_shared<ru3::tolvanek::Flickering>(source);
  layer->addChild(f);
  auto points = births(*f, 49);
  // Enough births are required first, since the distance checks below would pass on an empty list.
  EXPECT_GT(points.size(), 10u);
  for (auto p : points) {
    // The ring reaches from radius 60 to 100; the limits of 59 and 101 leave one pixel of slack on
    // either side.
    double d = std::hypot(p.x - 200, p.y - 200);
    EXPECT_GE(d, 59) << p.x << "," << p.y;
    EXPECT_LE(d, 101) << p.x << "," << p.y;
  }
}

TEST_F(FlickeringTest, ParticlesOnlyAtStageCoordinatesOfZeroAndAbove) {
  // The box spans -60 to 40 on both axes, so just 40 × 40 of its 100 × 100 area, or 16 %, lies at
  // coordinates of zero and above.
  auto source = box(-60, -60, 100, 100);
  stage().addChild(source);
  auto f = std::make_shared<ru::tolvanek::Flickering>(source);
  layer->addChild(f);
  auto points = births(*f, 49);
  EXPECT_GT(points.size(), 0u);
  EXPECT_LT(points.size(), 20u) << "most tries fall at negative coordinates";
  for (auto p : points) {
    EXPECT_GE(p.x, 0);
    EXPECT_GE(p.y, 0);
  }
}

TEST_F(FlickeringTest, ParticlesSitOverTheSourceWhateverTheContainersTransform) {
  auto source = ring(240, 400, 120, 80);
  stage().addChild(source);
  // The offset, uneven scale and rotation apply to the burst but not to the source, which hangs on
  // the stage. A particle placed without undoing them would land beside the ring.
  layer->setX(30);
  layer->setY(-20);
  layer->setScaleX(2);
  layer->setScaleY(0.5);
  layer->setRotation(30);
  auto f = std::make_shared<ru::tolvanek::Flickering>(source);
  layer->addChild(f);
  auto points = births(*f, 30);
  ASSERT_GT(points.size(), 5u);
  // The last argument asks for a test against the drawn shape instead of its bounding box, so a
  // point in the ring's hole fails too.
  for (auto p : points) EXPECT_TRUE(source->hitTestPoint(p.x, p.y, true)) << p.x << "," << p.y;
}

TEST_F(FlickeringTest, AParticleLivesFiftyTicksInBothVersions) {
  // A budget of 2 gives exactly one particle, because the source covers the whole stage and one
  // tick makes a try.
  auto shop = std::make_shared<ru::tolvanek::Flickering>(box(0, 0, 480, 800), 2);
  auto workout = std::make_shared<ru3::tolvanek::Flickering>(box(0, 0, 480, 800), 2);
  layer->addChild(shop);
  layer->addChild(workout);
  engine.advance(20);  // the birth tick counts
  ASSERT_EQ(shop->numChildren(), 1);
  ASSERT_EQ(workout->numChildren(), 1);
  auto a = std::dynamic_pointer_cast<ru::tolvanek::Glitter>(shop->getChildAt(0));
  auto b = std::dynamic_pointer_cast<ru3::tolvanek::Glitter>(workout->getChildAt(0));
  ASSERT_TRUE(a && b);
  // One tick takes 0.02 from a life of 1 in one version and 2 from a life of 100 in the other, so
  // both last 50 ticks.
  EXPECT_DOUBLE_EQ(a->life(), 0.98);
  EXPECT_EQ(b->life(), 98u);
  EXPECT_DOUBLE_EQ(a->scaleX(), 0.04);
  EXPECT_DOUBLE_EQ(a->rotation(), 12);
  // Now 24 ticks in all: the scale has grown to 24 × 0.04 = 0.96 and the life is 1 - 24 × 0.02 =
  // 0.52.
  engine.advance(23 * 20);
  EXPECT_NEAR(a->scaleX(), 0.96, 1e-12);
  EXPECT_NEAR(b->scaleX(), 0.96, 1e-12);
  EXPECT_DOUBLE_EQ(a->life(), 0.52);
  // Tick 49. From tick 25 on the scale shrinks by 0.04 a tick, so it passes zero: 0.96 - 25 × 0.04
  // = -0.04. The tolerance absorbs the error of repeated additions.
  engine.advance(25 * 20);
  EXPECT_NEAR(a->scaleX(), -0.04, 1e-12);
  EXPECT_EQ(b->life(), 2u);
  EXPECT_EQ(shop->numChildren(), 1);
  engine.advance(20);
  EXPECT_EQ(shop->numChildren(), 0) << "removed in its 50th tick";
  EXPECT_EQ(workout->numChildren(), 0);
  EXPECT_EQ(shop->parent(), nullptr);
  EXPECT_EQ(workout->parent(), nullptr);
}

TEST_F(FlickeringTest, AnEffectThatLostItsParentStopsQuietly) {
  std::weak_ptr<ru::tolvanek::Flickering> watch;
  {
    auto f = std::make_shared<ru::tolvanek::Flickering>(box(0, 0, 480, 800));
    watch = f;
    layer->addChild(f);
  }
  engine.advance(200);
  ASSERT_FALSE(watch.expired());
  ASSERT_GT(watch.lock()->numChildren(), 0);
  layer->removeChild(watch.lock());
  // The layer has let go by now, so what keeps the burst alive here is its timer.
  engine.advance(500);
  EXPECT_FALSE(watch.expired()) << "it ticks on unseen";
  engine.advance(2500);
  EXPECT_TRUE(watch.expired()) << "stopped and let go once its last particle is gone";
  EXPECT_TRUE(errors.empty());
}

TEST_F(FlickeringTest, ACancelledBurstEndsAtOnceAndLetsGo) {
  std::weak_ptr<ru3::tolvanek::Flickering> watch;
  {
    auto f = std::make_shared<ru3::tolvanek::Flickering>(box(0, 0, 480, 800));
    watch = f;
    layer->addChild(f);
  }
  engine.advance(200);
  ASSERT_GT(watch.lock()->numChildren(), 0);
  watch.lock()->cancel();
  EXPECT_EQ(layer->numChildren(), 0);
  EXPECT_TRUE(watch.expired()) << "nothing holds it once cancelled";
  // Ticks still pending after the cancel would run in this half second and could report an error.
  engine.advance(500);
  EXPECT_TRUE(errors.empty());
}

TEST_F(FlickeringTest, ParticlesShareOnePictureAndTakeNoPointer) {
  ru::tolvanek::Glitter a, b;
  auto pa = std::dynamic_pointer_cast<engine::Bitmap>(a.getChildAt(0));
  auto pb = std::dynamic_pointer_cast<engine::Bitmap>(b.getChildAt(0));
  ASSERT_TRUE(pa && pb);
  EXPECT_EQ(pa->bitmapData(), pb->bitmapData());
  EXPECT_FALSE(a.mouseEnabled());
  // The bright dot at the centre is solid; the halo fades out toward the rim.
  auto& bd = *pa->bitmapData();
  // Shifting an ARGB value right by 24 leaves its alpha: full at the centre, below a quarter 14 px
  // out, and zero in the corner.
  int c = bd.width() / 2;
  EXPECT_EQ(bd.getPixel32(c, c) >> 24, 0xFFu);
  EXPECT_LT(bd.getPixel32(c + 14, c) >> 24, 0x40u);
  EXPECT_EQ(bd.getPixel32(0, 0) >> 24, 0u);
}

}  // namespace
