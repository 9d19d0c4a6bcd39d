/*
 * Finds where two display objects really overlap, going from cheap tests to costly ones: box test,
 * box overlap, then a bitmap drawn only over that overlap. The yes-or-no test is just the pixel
 * box's width compared with 0, so every early exit returns an empty rectangle.
 */
#include "shell/HitTest.h"

#include <algorithm>

#include "engine/display/BitmapData.h"
#include "engine/display/DisplayObject.h"

namespace shell {

bool HitTest::complexHitTestObject(const engine::DisplayObject& a, const engine::DisplayObject& b, double accuracy) {
  return complexIntersectionRectangle(a, b, accuracy).width != 0;
}

engine::Rectangle HitTest::intersectionRectangle(const engine::DisplayObject& a, const engine::DisplayObject& b) {
  // Without this test, boxes lying apart would give a negative width or height below.
  if (!a.isOnStage() || !b.isOnStage() || !a.hitTestObject(b)) return {};
  auto& ca = const_cast<engine::DisplayObject&>(a);
  auto& cb = const_cast<engine::DisplayObject&>(b);
  engine::Rectangle ba = a.getBounds(ca.root()), bb = b.getBounds(cb.root());
  engine::Rectangle r;
  r.x = std::max(ba.x, bb.x);
  r.y = std::max(ba.y, bb.y);
  // For boxes spanning x 0 to 10 and 6 to 20, r.x is 6 and the width is min(4, 14) = 4.
  r.width = std::min(ba.x + ba.width - r.x, bb.x + bb.width - r.x);
  r.height = std::min(ba.y + ba.height - r.y, bb.y + bb.height - r.y);
  return r;
}

engine::Rectangle HitTest::complexIntersectionRectangle(const engine::DisplayObject& a, const engine::DisplayObject& b,
                                                        double accuracy) {
  if (accuracy <= 0) throw ArgumentError("ArgumentError: Error #5001: Invalid value for accuracy", 5001);
  if (!a.hitTestObject(b)) return {};
  engine::Rectangle r = intersectionRectangle(a, b);
  // The bitmap needs at least one whole pixel each way: a 0.5 wide overlap is dropped at accuracy
  // 1 but gives one pixel at accuracy 2.
  if (r.width * accuracy < 1 || r.height * accuracy < 1) return {};

  engine::BitmapData bitmap(static_cast<int>(r.width * accuracy), static_cast<int>(r.height * accuracy), false,
                            0xFF000000);
  // The offsets push each channel to its limit, so the objects' own colours do not matter.
  engine::ColorTransform red{1, 1, 1, 1, 255, -255, -255, 255};
  engine::ColorTransform white{1, 1, 1, 1, 255, 255, 255, 255};
  bitmap.draw(a, getDrawMatrix(a, r, accuracy), red);
  bitmap.draw(b, getDrawMatrix(b, r, accuracy), white, engine::BlendMode::Difference);
  // White over red differs by (0, 255, 255), which is cyan; a alone stays red and b alone over
  // black stays white, so an exact match finds only shared pixels.
  engine::Rectangle both = bitmap.getColorBoundsRect(0xFFFFFFFF, 0xFF00FFFF);
  bitmap.dispose();

  // Back from bitmap pixels to stage units before r's corner is added: pixel 6 at accuracy 2 is 3
  // units from r.x.
  if (accuracy != 1) {
    both.x /= accuracy;
    both.y /= accuracy;
    both.width /= accuracy;
    both.height /= accuracy;
  }
  both.x += r.x;
  both.y += r.y;
  return both;
}

engine::Matrix HitTest::getDrawMatrix(const engine::DisplayObject& obj, const engine::Rectangle& r, double accuracy) {
  auto& o = const_cast<engine::DisplayObject&>(obj);
  engine::Matrix rootMatrix = o.root()->concatenatedMatrix();
  engine::Matrix m = obj.concatenatedMatrix();
  engine::Point origin = obj.localToGlobal({0, 0});
  m.tx = origin.x - r.x;
  m.ty = origin.y - r.y;
  m.a /= rootMatrix.a;
  m.d /= rootMatrix.d;
  // Scaling comes last so that it also scales the offset: 3 units from r's corner become 6 pixels
  // at accuracy 2.
  if (accuracy != 1) m = m.concat(engine::Matrix::scaling(accuracy, accuracy));
  return m;
}

}  // namespace shell
