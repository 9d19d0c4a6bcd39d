#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/device/ClassRegistry.h"
#include "engine/display/Stage.h"
#include "engine/driver/ScriptDriver.h"
#include "engine/events/ErrorReporter.h"
#include "tests/support/RealArtEngineTest.h"
#include "workout/Application3.h"

// The workout game on the real art and sounds, standing alone on the stage (unturned), with
// scripts run against it as root. The road of the alone script can be replayed in parts: up to
// a marker line, or from one marker to another.
class WorkoutTest : public RealArtEngineTest {
 protected:
  void SetUp() override {
    game = engine.classes().create<workout::Application3>("Application3");
    ASSERT_TRUE(game);
    engine.stage().addChild(game);
    engine.runFrames(1);
  }
  void TearDown() override { EXPECT_TRUE(errors.empty()) << errors.front(); }

  int run(const std::string& script) {
    engine::ScriptDriver driver(engine, game);
    std::istringstream in(script);
    err.str("");
    return driver.run(in, out, err);
  }

  // The lines of the alone script from the first line equal to `from` (or its start) up to, not
  // including, the first line equal to `to` after it.
  static std::string road(const std::string& from, const std::string& to) {
    std::ifstream in(TOYPHONE_SOURCE_DIR "/tests/data/scripts/games/workout-alone.script");
    std::string line, out;
    bool on = from.empty();
    while (std::getline(in, line)) {
      if (!on && line == from)
        on = true;
      else if (on && line == to)
        break;
      if (on) out += line + "\n";
    }
    return out;
  }

  std::shared_ptr<engine::MovieClip> screen() { return game->currentScreen(); }
  template <class T = engine::MovieClip>
  std::shared_ptr<T> find(const std::string& name) {
    return findIn<T>(*game, name);
  }
  template <class T>
  static std::shared_ptr<T> findIn(const engine::DisplayObjectContainer& c, const std::string& name) {
    for (const auto& child : c.children()) {
      if (child->name() == name)
        if (auto t = std::dynamic_pointer_cast<T>(child)) return t;
      if (auto inner = std::dynamic_pointer_cast<engine::DisplayObjectContainer>(child))
        if (auto t = findIn<T>(*inner, name)) return t;
    }
    return nullptr;
  }

  std::shared_ptr<workout::Application3> game;
  std::ostringstream out, err;
};
