#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ClassList.h"
#include "app/Settings.h"
#include "engine/Engine.h"
#include "engine/events/ErrorReporter.h"
#include "tests/support/RealArtOptions.h"

// An engine on the real art and sounds with the app's settings and every code class, as the app
// starts one; what the engine reports as errors is collected in `errors`.
class RealArtEngineTest : public ::testing::Test {
 protected:
  static engine::EngineOptions options() { return realArtOptions(); }

  RealArtEngineTest() : engine(options()) {
    engine::setErrorHandler([this](const std::string& m) { errors.push_back(m); });
    app::registerAllClasses(engine.classes());
  }
  ~RealArtEngineTest() override { engine::setErrorHandler(nullptr); }

  engine::Engine engine;
  std::vector<std::string> errors;
};
