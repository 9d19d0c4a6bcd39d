#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/device/ClassRegistry.h"
#include "engine/display/Stage.h"
#include "engine/driver/ScriptDriver.h"
#include "engine/events/ErrorReporter.h"
#include "shopping/Application1.h"
#include "tests/support/RealArtEngineTest.h"

// The shopping game on the real art and sounds, in a plain container at the stage's origin
// (game coordinates are stage coordinates), after its first frame. Scripts run with the game
// as root.
class ShoppingTest : public RealArtEngineTest {
 protected:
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

  // A child of the screen shown, by a dotted path ("hero.dress"); null when there is none.
  std::shared_ptr<engine::DisplayObject> find(const std::string& path) {
    std::shared_ptr<engine::DisplayObject> at = game->currentScreen();
    size_t start = 0;
    while (at) {
      size_t dot = path.find('.', start);
      auto c = std::dynamic_pointer_cast<engine::DisplayObjectContainer>(at);
      at = c ? c->getChildByName(path.substr(start, dot - start)) : nullptr;
      if (dot == std::string::npos) break;
      start = dot + 1;
    }
    return at;
  }
  engine::Point centreOf(const std::string& path) {
    auto o = find(path);
    EXPECT_TRUE(o) << path;
    if (!o) return {};
    engine::Rectangle b = o->getBounds(&engine.stage());
    return {b.x + b.width / 2, b.y + b.height / 2};
  }
  void click(engine::Point p) {
    engine.stage().pointerDown(p.x, p.y);
    engine.stage().pointerUp(p.x, p.y);
  }
  void click(const std::string& path) { click(centreOf(path)); }
  // The heroine's middle on a shop screen, where a drop lands.
  engine::Point onHero() { return centreOf("hero"); }
  // Picks an item off the shelf, carries it through the given points and lets go at the last.
  void drag(const std::string& item, std::vector<engine::Point> road) {
    engine::Point from = centreOf(item);
    engine.stage().pointerDown(from.x, from.y);
    for (size_t i = 0; i + 1 < road.size(); ++i) {
      engine.stage().pointerMove(road[i].x, road[i].y);
      engine.runFrames(1);
    }
    engine.stage().pointerMove(road.back().x, road.back().y);
    engine.stage().pointerUp(road.back().x, road.back().y);
  }
  void drop(const std::string& item) { drag(item, {onHero()}); }
  // From the welcome to the street, and into shop n once it is built.
  void toStreet() {
    click("play_btn");
    engine.advance(2100);
  }
  void openLocation(int n) {
    if (screenName() == "WelcomeScreen") toStreet();
    click("location_" + std::to_string(n) + "_btn");
    engine.advance(2100);
  }
  void leaveLocation() {
    click("next_btn");
    engine.advance(2100);
  }
  std::string screenName() {
    auto s = game->currentScreen();
    return s ? s->name() : "";
  }
  int frameOf(const std::string& path) {
    auto c = std::dynamic_pointer_cast<engine::MovieClip>(find(path));
    return c ? c->currentFrame() : -1;
  }
  bool visible(const std::string& path) {
    auto o = find(path);
    return o && o->visible();
  }

  const shopping::CategoryRecord& record(const std::string& category) {
    return *game->information().category(category);
  }

  std::shared_ptr<engine::MovieClip> host;
  std::shared_ptr<shopping::Application1> game;
  std::ostringstream out, err;
};
