#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/Settings.h"
#include "engine/Engine.h"
#include "engine/device/ClassRegistry.h"
#include "engine/device/Config.h"
#include "engine/display/Stage.h"
#include "engine/driver/ScriptDriver.h"
#include "engine/events/ErrorReporter.h"
#include "engine/sound/SoundMixer.h"
#include "shell/PhoneShell.h"
#include "shell/ShellClasses.h"

// A phone on a stand-in art (tests/data/shell-art, written by its make_symbols.py) with the
// built sounds and the app's settings, standing on its start screen after its first frame. Scripts run through the
// headless driver with the phone as root.
class ShellTest : public ::testing::Test {
 protected:
  static engine::EngineOptions options(const char* artRoot = TOYPHONE_SOURCE_DIR "/tests/data/shell-art") {
    engine::EngineOptions o;
    o.config = app::defaultSettings();
    o.artRoot = artRoot;
    o.soundRoot = TOYPHONE_BUILD_DIR "/sounds";
    return o;
  }

  explicit ShellTest(engine::EngineOptions o = options()) : engine(std::move(o)) {
    engine::setErrorHandler([this](const std::string& m) { errors.push_back(m); });
    shell::registerShellClasses(engine.classes());
    // Advertisements would cover the phone; their own tests show them.
    engine.config().set("ads.enabled", "false");
  }
  ~ShellTest() override { engine::setErrorHandler(nullptr); }

  void SetUp() override {
    phone = shell::createPhoneShell(engine.context());
    engine.stage().addChild(phone);
    engine.runFrames(1);
  }
  void TearDown() override { EXPECT_TRUE(errors.empty()) << errors.front(); }

  // Runs a script against the phone; the driver's complaints land in err.
  int run(const std::string& script) {
    engine::ScriptDriver driver(engine, phone);
    std::istringstream in(script);
    out.str("");
    err.str("");
    return driver.run(in, out, err);
  }

  // The phone's named child clip.
  std::shared_ptr<engine::MovieClip> child(const std::string& name) { return phone->clip(name); }

  // Unlocks a contact as the dialer would and opens its chat.
  void openChat(int n) {
    phone->BBArr[n] = 1;
    phone->gm1 = n;
    phone->gotoAndStop(n == 1 ? "s10" : n == 2 ? "s11" : "s12");
  }

  engine::Engine engine;
  std::shared_ptr<shell::PhoneShell> phone;
  std::vector<std::string> errors;
  std::ostringstream out, err;
};
