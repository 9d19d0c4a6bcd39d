#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Settings.h"
#include "engine/Engine.h"
#include "engine/device/ClassRegistry.h"
#include "engine/device/Device.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Stage.h"
#include "promo/PromoClasses.h"
#include "tests/support/RealArtOptions.h"

namespace promo {

// The project's art and sounds with the promotion's classes over it, and what the device was
// asked to open.
class PromoArtTest : public ::testing::Test {
 protected:
  PromoArtTest() { registerPromoClasses(engine.classes()); }

  // A clip of that class on the stage, after its first frame.
  engine::MovieClipPtr place(const std::string& name) {
    auto clip = engine.classes().create<engine::MovieClip>(name);
    EXPECT_TRUE(clip) << name;
    if (!clip) return nullptr;
    engine.stage().addChild(clip);
    engine.runFrames(1);
    return clip;
  }
  // A press and release at the middle of obj, as a finger gives it.
  void press(const engine::DisplayObject& obj) {
    engine::Rectangle r = obj.getBounds(&engine.stage());
    engine.stage().pointerDown(r.x + r.width / 2, r.y + r.height / 2);
    engine.stage().pointerUp(r.x + r.width / 2, r.y + r.height / 2);
  }
  const std::vector<std::string>& opened() { return engine.device().openedUrls(); }

  engine::Engine engine{realArtOptions()};
};

}  // namespace promo
