#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "engine/Engine.h"
#include "engine/display/Shape.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"

// A fresh engine for each test: its own clock, stage and class registry.
class EngineTest : public ::testing::Test {
 protected:
  engine::Engine engine;

  // A sprite with a filled rectangle of its own.
  static std::shared_ptr<engine::Sprite> box(double x, double y, double w, double h, uint32_t color = 0xE84A5F) {
    auto s = std::make_shared<engine::Sprite>();
    s->graphics().beginFill(color);
    s->graphics().drawRect(0, 0, w, h);
    s->graphics().endFill();
    s->setX(x);
    s->setY(y);
    return s;
  }
  // A ring: a disc with a hole (both circles inside one fill).
  static std::shared_ptr<engine::Shape> ring(double cx, double cy, double outer, double inner) {
    auto s = std::make_shared<engine::Shape>();
    s->graphics().beginFill(0x9B6BD3);
    s->graphics().drawCircle(cx, cy, outer);
    s->graphics().drawCircle(cx, cy, inner);
    s->graphics().endFill();
    return s;
  }
};
