#include <cairo.h>

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "EngineFixture.h"
#include "engine/display/Bitmap.h"
#include "engine/raster/Filters.h"
#include "tests/support/StageDrawing.h"
#include "tests/support/SurfaceDifference.h"

// Faded objects and masked layers are composited through surfaces no larger than what they
// draw; what shows must be what a group as large as the whole frame showed.

using namespace engine;

namespace {

SurfacePtr renderStage(Engine& e) { return teststage::drawStage(e); }

using testsurfaces::maxDifference;

// What a whole-frame group gives: the stage without obj, then obj drawn alone at full alpha
// and laid over it with its alpha.
SurfacePtr groupedByHand(Engine& e, DisplayObject& obj) {
  const double alpha = obj.alpha();
  obj.setVisible(false);
  SurfacePtr under = renderStage(e);
  obj.setVisible(true);
  obj.setAlpha(1);
  SurfacePtr alone = makeSurface(480, 800);
  cairo_t* lc = cairo_create(alone.get());
  Renderer fresh;
  fresh.render(obj, lc, obj.concatenatedMatrix());
  cairo_destroy(lc);
  obj.setAlpha(alpha);
  cairo_t* cr = cairo_create(under.get());
  cairo_set_source_surface(cr, alone.get(), 0, 0);
  cairo_paint_with_alpha(cr, alpha);
  cairo_destroy(cr);
  cairo_surface_flush(under.get());
  return under;
}

std::shared_ptr<Bitmap> checkerBitmap() {
  auto data = std::make_shared<BitmapData>(40, 30, true, 0);
  data->fillRect({0, 0, 20, 15}, 0xFFE84A5F);
  data->fillRect({20, 15, 20, 15}, 0x809B6BD3);
  return std::make_shared<Bitmap>(data);
}

}  // namespace

TEST_F(EngineTest, FadedObjectsShowWhatAWholeFrameGroupShowed) {
  struct Case {
    const char* what;
    std::function<std::shared_ptr<DisplayObject>()> make;
  };
  const Case cases[] = {
      {"overlapping boxes, which must not show through each other",
       [] {
         auto s = box(100, 100, 80, 60, 0x00FF00);
         s->addChild(box(40, 30, 80, 60, 0x0000FF));
         return s;
       }},
      {"a child whose glow reaches beyond every bounds",
       [] {
         auto s = std::make_shared<Sprite>();
         s->setX(200);
         s->setY(300);
         auto lit = box(0, 0, 50, 50, 0xFFE066);
         lit->setFilters({GlowFilter{0xFF9F43, 1, 24, 24, 3, 2}});
         s->addChild(lit);
         return std::shared_ptr<DisplayObject>(s);
       }},
      {"a lone bitmap, turned and scaled",
       [] {
         auto b = checkerBitmap();
         b->setX(120.4);
         b->setY(500.7);
         b->setRotation(20);
         b->setScaleX(1.7);
         return std::shared_ptr<DisplayObject>(b);
       }},
      {"a bitmap alone inside faded containers",
       [] {
         auto outer = std::make_shared<Sprite>();
         outer->setX(300);
         outer->setY(600);
         auto inner = std::make_shared<Sprite>();
         inner->setScaleX(2);
         inner->setScaleY(2);
         inner->setAlpha(0.5);
         inner->addChild(checkerBitmap());
         outer->addChild(inner);
         return std::shared_ptr<DisplayObject>(outer);
       }},
      {"half off the stage",
       [] {
         auto s = box(-30, 770, 100, 100, 0x9B6BD3);
         s->addChild(box(20, 10, 30, 30, 0xFFFFFF));
         return s;
       }},
  };
  engine.stage().addChild(box(0, 0, 480, 800, 0x8FD3F4));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto obj = c.make();
    obj->setAlpha(0.6);
    engine.stage().addChild(obj);
    SurfacePtr drawn = renderStage(engine);
    SurfacePtr expected = groupedByHand(engine, *obj);
    EXPECT_LE(maxDifference(drawn.get(), expected.get()), 1);
    engine.stage().removeChild(obj);
  }
}

TEST_F(EngineTest, AMaskedLayerLargerThanTheFrameShowsOnlyThroughItsMask) {
  engine.stage().addChild(box(0, 0, 480, 800, 0x0000FF));
  // A column far taller than the frame, masked by a disc, under a clip that cuts the disc.
  auto column = box(40, -2000, 400, 5000, 0x00FF00);
  auto disc = std::make_shared<Shape>();
  disc->graphics().beginFill(0xFFFFFF);
  disc->graphics().drawCircle(240, 400, 100);
  disc->graphics().endFill();
  engine.stage().addChild(column);
  engine.stage().addChild(disc);
  column->setMask(disc);
  for (double alpha : {1.0, 0.5}) {
    SCOPED_TRACE(alpha);
    column->setAlpha(alpha);
    SurfacePtr s = makeSurface(480, 800);
    cairo_t* cr = cairo_create(s.get());
    cairo_rectangle(cr, 0, 350, 480, 450);
    cairo_clip(cr);
    engine.renderer().render(engine.stage(), cr, Matrix{});
    cairo_destroy(cr);
    EXPECT_NEAR(double((getPixel32(s.get(), 240, 400) >> 8) & 0xFF), 255 * alpha, 2);
    EXPECT_EQ(getPixel32(s.get(), 240, 360) >> 24, 0xFFu);  // inside disc and clip
    EXPECT_EQ(getPixel32(s.get(), 240, 320), 0u);           // inside the disc, outside the clip
    EXPECT_EQ(getPixel32(s.get(), 60, 400), 0xFF0000FFu);   // outside the disc
    EXPECT_EQ(getPixel32(s.get(), 240, 495), getPixel32(s.get(), 240, 400));
  }
}

TEST_F(EngineTest, AKeptLayerTurnsAsOneWithItsPartsWhereTheTurnTakesThem) {
  // A plate with a hole box on it, kept as one layer and turned: each part's middle keeps its
  // colour wherever the turn takes it.
  auto dial = std::make_shared<Sprite>();
  dial->setX(240);
  dial->setY(400);
  dial->addChild(box(-100, -100, 200, 200, 0xE84A5F));
  dial->addChild(box(40, -20, 40, 40, 0xFFF4E0));
  dial->setCacheAsBitmap(true);
  engine.stage().addChild(dial);
  for (double turn : {0.0, 15.0, 30.0, 135.0, -70.0, 0.0}) {
    SCOPED_TRACE(turn);
    dial->setRotation(turn);
    SurfacePtr s = renderStage(engine);
    Point hole = dial->localToGlobal({60, 0}), plate = dial->localToGlobal({-60, 0});
    EXPECT_EQ(getPixel32(s.get(), int(hole.x), int(hole.y)), 0xFFFFF4E0u);
    EXPECT_EQ(getPixel32(s.get(), int(plate.x), int(plate.y)), 0xFFE84A5Fu);
    Point beyond = dial->localToGlobal({0, 130});
    EXPECT_EQ(getPixel32(s.get(), int(beyond.x), int(beyond.y)), 0u);
  }
}

namespace {

// A box that counts how often it is drawn.
class CountedBox : public Shape {
 public:
  CountedBox() {
    graphics().beginFill(0xE84A5F);
    graphics().drawRect(-100, -100, 200, 200);
    graphics().endFill();
  }
  void drawContent(RenderContext& ctx) const override {
    draws++;
    Shape::drawContent(ctx);
  }
  mutable int draws = 0;
};

}  // namespace

TEST_F(EngineTest, AKeptLayerTurningOnIsMadeOnceWhateverItsTurn) {
  // At a scale whose length, worked out again from each turn, differs in its last bits.
  auto dial = std::make_shared<Sprite>();
  auto plate = std::make_shared<CountedBox>();
  dial->addChild(plate);
  dial->setX(240), dial->setY(400);
  dial->setScaleX(480.0 / 1080), dial->setScaleY(480.0 / 1080);
  dial->setCacheAsBitmap(true);
  engine.stage().addChild(dial);
  renderStage(engine);
  dial->setRotation(1);
  renderStage(engine);  // made upright at its scale, to be turned from now on
  plate->draws = 0;
  for (int turn = 2; turn < 90; ++turn) {
    dial->setRotation(turn);
    renderStage(engine);
  }
  EXPECT_EQ(plate->draws, 0);
}
