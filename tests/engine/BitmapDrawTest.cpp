#include <cairo.h>

#include <string>

#include "EngineFixture.h"
#include "engine/display/BitmapData.h"

using namespace engine;

namespace {

// The plain way to draw into a bitmap, which draw must match to the pixel however it saves
// work: the object drawn into a clear surface as large as the target, colour-transformed
// there, then composited over all of the target.
void drawAcrossTheWholeTarget(cairo_surface_t* target, const DisplayObject& obj, const Matrix& m,
                              const ColorTransform& ct, BlendMode mode) {
  SurfacePtr temp = makeSurface(cairo_image_surface_get_width(target), cairo_image_surface_get_height(target));
  cairo_t* tc = cairo_create(temp.get());
  Renderer().render(obj, tc, m);
  cairo_destroy(tc);
  applyColorTransform(temp.get(), ct);
  cairo_t* cr = cairo_create(target);
  cairo_set_operator(cr, toCairoOperator(mode));
  cairo_set_source_surface(cr, temp.get(), 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
}

// How many stored (premultiplied) pixels of a and b differ.
int differingPixels(cairo_surface_t* a, cairo_surface_t* b) {
  cairo_surface_flush(a);
  cairo_surface_flush(b);
  auto row = [](cairo_surface_t* s, int y) {
    return reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s));
  };
  int n = 0;
  for (int y = 0; y < cairo_image_surface_get_height(a); ++y) {
    const uint32_t *ra = row(a, y), *rb = row(b, y);
    for (int x = 0; x < cairo_image_surface_get_width(a); ++x) n += ra[x] != rb[x];
  }
  return n;
}

}  // namespace

TEST_F(EngineTest, DrawingIntoABitmapMatchesDrawingAcrossAllOfIt) {
  // A translucent disc with a stroked child, on fractional pixels.
  auto toy = std::make_shared<Sprite>();
  toy->graphics().beginFill(0x3366CC, 0.6);
  toy->graphics().drawEllipse(0, 0, 30, 22);
  toy->graphics().endFill();
  auto mark = std::make_shared<Shape>();
  mark->graphics().lineStyle(3, 0xF0C020, 0.9);
  mark->graphics().moveTo(4, 18);
  mark->graphics().lineTo(26, 3);
  toy->addChild(mark);
  const ColorTransform tint{0.5, 1, 0.25, 0.8, 40, -20, 100, 10};

  struct Placement {
    const char* name;
    Matrix m;
  };
  const Placement placements[] = {{"over the left edge", Matrix::translation(-7.3, 5.6)},
                                  {"beside the bitmap", Matrix::translation(70.5, 3)}};
  struct Background {
    const char* name;
    Rectangle patch;  // filled with a translucent and an opaque half
  };
  // The toy's box reaches x = 25 at most: the far patch lies wholly outside it.
  const Background backgrounds[] = {
      {"clear", {}}, {"under the toy", {0, 0, 40, 30}}, {"away from it", {44, 10, 16, 30}}};
  const BlendMode modes[] = {BlendMode::Normal, BlendMode::Difference, BlendMode::Multiply, BlendMode::Erase,
                             BlendMode::Alpha};
  for (const Placement& p : placements)
    for (const Background& b : backgrounds)
      for (BlendMode mode : modes) {
        BitmapData bmp(60, 40, true, 0);
        if (!b.patch.isEmpty()) {
          bmp.fillRect({b.patch.x, b.patch.y, b.patch.width, b.patch.height / 2}, 0x80E84A5F);
          bmp.fillRect({b.patch.x, b.patch.y + b.patch.height / 2, b.patch.width, b.patch.height / 2}, 0xFF40A060);
        }
        SurfacePtr expected = copySurface(bmp.surface());
        bmp.draw(*toy, p.m, tint, mode);
        drawAcrossTheWholeTarget(expected.get(), *toy, p.m, tint, mode);
        EXPECT_EQ(differingPixels(bmp.surface(), expected.get()), 0)
            << p.name << ", " << b.name << ", " << blendModeName(mode);
      }
}
