/*
 * Draws a star-shaped particle into a bitmap and shows it centred on the sprite's origin. The
 * constructor gets the picture from pictureFor(), which reuses a live one of the same size and
 * colour or has drawGlitter() paint a new one.
 */
#include "toolkit/common/effects/GlitterCore.h"

#include <cmath>
#include <map>
#include <utility>

#include "engine/display/Bitmap.h"
#include "engine/display/BitmapData.h"
#include "engine/display/Shape.h"

namespace toolkit {

namespace {

// The vector drawing of one particle, centred on its origin.
void drawGlitter(engine::Graphics& g, double s, uint32_t color) {
  const double k = 1;  // the star's waist: s / s rounded up
  const engine::Matrix box = engine::Matrix::createGradientBox(2 * s, 2 * s, 0, -s, -s);
  g.lineStyle(0, color, 0);
  g.beginGradientFill(engine::GradientType::Radial, {color, color}, {1, 0}, {0, 255}, box);
  g.moveTo(-k, -k);
  g.lineTo(0, -s);
  g.lineTo(k, -k);
  g.lineTo(s, 0);
  g.lineTo(k, k);
  g.lineTo(0, s);
  g.lineTo(-k, k);
  g.lineTo(-s, 0);
  g.lineTo(-k, -k);
  g.endFill();
  g.lineStyle(0, color, 0);
  g.beginFill(color, 1);
  g.drawCircle(0, 0, 3 * k);
  g.endFill();
  g.lineStyle(0, color, 0);
  g.beginGradientFill(engine::GradientType::Radial, {color, color, color}, {0.6, 0.1, 0}, {0, 125, 255}, box);
  g.drawCircle(0, 0, s);
  g.endFill();
}

// One picture per size and colour, shared by every live particle and freed with the last.
std::shared_ptr<engine::BitmapData> pictureFor(double s, uint32_t color, int pad) {
  // An expired or new slot locks to null and is filled again. The pad is not part of the key, so
  // every caller must pass the same one.
  static std::map<std::pair<double, uint32_t>, std::weak_ptr<engine::BitmapData>> cache;
  auto& slot = cache[{s, color}];
  if (auto bd = slot.lock()) return bd;
  engine::Shape shape;
  drawGlitter(shape.graphics(), s, color);
  // Size 10 with pad 1 gives a side of 22, and the drawing's centre moves to (11, 11).
  const int side = static_cast<int>(std::ceil(2 * s)) + 2 * pad;
  auto bd = std::make_shared<engine::BitmapData>(side, side, true, 0);
  bd->draw(shape, engine::Matrix::translation(s + pad, s + pad));
  slot = bd;
  return bd;
}

}  // namespace

GlitterCore::GlitterCore(double size, uint32_t color) : size_(size) {
  constexpr int pad = 1;
  auto picture = std::make_shared<engine::Bitmap>(pictureFor(size, color, pad), true);
  // Size 10 puts the corner at -11, so the picture's centre falls on the origin and the particle
  // turns and grows about its middle.
  picture->setX(-size - pad);
  picture->setY(-size - pad);
  addChild(picture);
  setMouseEnabled(false);
  setMouseChildren(false);
}

}  // namespace toolkit
