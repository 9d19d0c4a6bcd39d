#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/device/ClassRegistry.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/events/ErrorReporter.h"
#include "engine/sound/SoundMixer.h"
#include "story/Game.h"
#include "story/SceneHost.h"
#include "story/orvane/Cursor.h"
#include "tests/support/RealArtEngineTest.h"

// The story on its real art and sounds, hosted as the phone hosts it: a container at (480, 0)
// turned by 90 degrees, holding a Preloader1. Pointer helpers speak game coordinates.
class StoryTest : public RealArtEngineTest {
 protected:
  ~StoryTest() override {
    if (container) container->removeChildren();
  }

  void SetUp() override { visit(); }
  void TearDown() override { EXPECT_TRUE(errors.empty()) << errors.front(); }

  // A new visit: a fresh preloader in a fresh container (the old one leaves the stage).
  void visit() {
    if (container) engine.stage().removeChild(container);
    container = std::make_shared<engine::Sprite>();
    container->setX(480);
    container->setRotation(90);
    engine.stage().addChild(container);
    container->addChild(engine.classes().create<engine::DisplayObject>("Preloader1"));
    engine.runFrames(1);
  }
  // The game of the current visit, and the state it made.
  std::shared_ptr<story::Game> game() {
    auto preloader = std::dynamic_pointer_cast<engine::DisplayObjectContainer>(container->getChildAt(0));
    return preloader ? preloader->getChild<story::Game>("game") : nullptr;
  }
  story::StoryState& state() { return game()->state(); }
  story::orvane::Snd& snd() { return state().snd; }
  engine::Context& ctx() { return engine.context(); }

  // The stage point under game point (x, y).
  static engine::Point stagePoint(double x, double y) { return {480 - y, x}; }
  // Puts the pointer so that the cursor (3 px down and right of it) stands at (x, y), and lets
  // the cursor follow.
  void cursorTo(double x, double y) {
    auto p = stagePoint(x - 3, y - 3);
    engine.stage().pointerMove(p.x, p.y);
    engine.runFrames(1);
  }
  void press() { engine.stage().pointerDown(engine.stage().pointer().x, engine.stage().pointer().y); }
  void release() { engine.stage().pointerUp(engine.stage().pointer().x, engine.stage().pointer().y); }
  void pressAt(double x, double y) {
    cursorTo(x, y);
    press();
    release();
    engine.runFrames(1);
  }
  void play() {
    auto p = game()->getChildByName("menu");
    auto btn = std::dynamic_pointer_cast<engine::DisplayObjectContainer>(p)->getChildByName("play_btn");
    auto c = btn->localToGlobal({0, 0});
    engine.stage().pointerDown(c.x, c.y);
    engine.stage().pointerUp(c.x, c.y);
    engine.runFrames(1);
  }
  // Jumps the running story to scene n (1 to 14).
  void scene(int n) {
    state().game.levelId = n - 1;
    state().game.level.lock()->levelStart_fnc();
    engine.runFrames(1);
  }
  std::shared_ptr<engine::MovieClip> back() { return state().level.back.lock(); }
  std::shared_ptr<engine::MovieClip> onBack(const std::string& name) {
    return back()->getChild<engine::MovieClip>(name);
  }
  std::shared_ptr<engine::MovieClip> loose(const std::string& name) {
    return game()->getChild<engine::MovieClip>(name);
  }

  std::shared_ptr<engine::Sprite> container;
};
