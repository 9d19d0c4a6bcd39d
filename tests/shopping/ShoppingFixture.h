#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/ClassList.h"
#include "app/Settings.h"
#include "engine/Engine.h"
#include "engine/device/ClassRegistry.h"
#include "engine/display/Stage.h"
#include "engine/driver/ScriptDriver.h"
#include "engine/events/ErrorReporter.h"
#include "shopping/Application1.h"

// The shopping game on the real art and sounds, in a plain container at the stage's origin
// (game coordinates are stage coordinates), after its first frame. Scripts run with the game
// as root.
class ShoppingTest : public ::testing::Test {
 protected:
  static engine::EngineOptions options() {
    engine::EngineOptions o;
    o.config = app::defaultSettings();
    o.artRoot = TOYPHONE_SOURCE_DIR "/art";
    o.soundRoot = TOYPHONE_BUILD_DIR "/sounds";
    return o;
  }

  ShoppingTest() : engine(options()) {
    engine::setErrorHandler([this](const std::string& m) { errors.push_back(m); });
    app::registerAllClasses(engine.classes());
  }
  ~ShoppingTest() override { engine::setErrorHandler(nullptr); }

  void SetUp() override {
    host = std::make_shared<engine::MovieClip>();
    engine.stage().addChild(host);
    game = engine.classes().create<shopping::Application1>("Application1");
    host->addChild(game);
    engine.runFrames(1);
  }
  void TearDown() override { EXPECT_TRUE(errors.empty()) << errors.front(); }

  int run(const std::string& script) {
    engine::ScriptDriver driver(engine, game);
    std::istringstream in(script);
    out.str("");
    err.str("");
    return driver.run(in, out, err);
  }

  const shopping::CategoryRecord& record(const std::string& category) {
    return *game->information().category(category);
  }

  engine::Engine engine;
  std::shared_ptr<engine::MovieClip> host;
  std::shared_ptr<shopping::Application1> game;
  std::vector<std::string> errors;
  std::ostringstream out, err;
};
