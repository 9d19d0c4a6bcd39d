#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Shape.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/events/ErrorReporter.h"
#include "tests/support/Shapes.h"

// A fresh engine for each test, with the built sounds and a memory-only local store; errors
// that escape a callback are collected instead of printed.
class ToolkitTest : public ::testing::Test {
 protected:
  static engine::EngineOptions options() {
    engine::EngineOptions o;
    o.soundRoot = TOYPHONE_BUILD_DIR "/sounds";
    return o;
  }

  ToolkitTest() : engine(options()) {
    engine::setErrorHandler([this](const std::string& m) { errors.push_back(m); });
  }
  ~ToolkitTest() override { engine::setErrorHandler(nullptr); }

  engine::Stage& stage() { return engine.stage(); }

  // A stopped clip of `frames` frames with these labels, on the stage.
  std::shared_ptr<engine::MovieClip> clip(int frames, std::vector<engine::FrameLabel> labels = {},
                                          bool onStage = true) {
    auto t = std::make_shared<engine::Timeline>();
    t->totalFrames = frames;
    t->labels = std::move(labels);
    auto c = std::make_shared<engine::MovieClip>(t);
    c->stop();
    if (onStage) stage().addChild(c);
    return c;
  }

  static std::shared_ptr<engine::Sprite> box(double x, double y, double w, double h, uint32_t color = 0xE84A5F) {
    return testshapes::box(x, y, w, h, color);
  }

  engine::Engine engine;
  std::vector<std::string> errors;
};
