#pragma once
// Small drawn objects for tests: filled, so they can be pressed and hit-tested anywhere inside.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/display/Shape.h"
#include "engine/display/Sprite.h"

namespace testshapes {

// A sprite with a filled rectangle of its own, at (x, y).
inline std::shared_ptr<engine::Sprite> box(double x, double y, double w, double h, uint32_t color = 0xE84A5F,
                                           const std::string& name = {}) {
  auto s = std::make_shared<engine::Sprite>();
  s->setName(name);
  s->graphics().beginFill(color);
  s->graphics().drawRect(0, 0, w, h);
  s->graphics().endFill();
  s->setX(x);
  s->setY(y);
  return s;
}

// A ring: a disc with a hole (both circles inside one fill).
inline std::shared_ptr<engine::Shape> ring(double cx, double cy, double outer, double inner) {
  auto s = std::make_shared<engine::Shape>();
  s->graphics().beginFill(0x9B6BD3);
  s->graphics().drawCircle(cx, cy, outer);
  s->graphics().drawCircle(cx, cy, inner);
  s->graphics().endFill();
  return s;
}

}  // namespace testshapes
