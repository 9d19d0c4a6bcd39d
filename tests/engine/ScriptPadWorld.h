#pragma once
// A small world for pointer scripts: a pad (200 x 200 at 100, 100) under the root controller,
// dragged while it is pressed, and a log of every pointer event the stage hears, with the
// frame, the clock and where the pad stands.
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/display/Stage.h"
#include "engine/driver/ScriptDriver.h"
#include "engine/events/MouseEvent.h"
#include "tests/support/Shapes.h"

namespace scripttest {

struct PadWorld {
  engine::Engine engine;
  std::shared_ptr<engine::Sprite> root = std::make_shared<engine::Sprite>();
  std::shared_ptr<engine::Sprite> pad = testshapes::box(100, 100, 200, 200, 0x3366CC, "pad");
  std::vector<std::string> log;
  std::string out, err;

  PadWorld() {
    root->addChild(pad);
    engine.stage().addChild(root);
    pad->addEventListener(engine::MouseEvent::MOUSE_DOWN, [this](engine::Event&) { pad->startDrag(); }).detach();
    pad->addEventListener(engine::MouseEvent::MOUSE_UP, [this](engine::Event&) { pad->stopDrag(); }).detach();
    using engine::MouseEvent;
    for (const char* type : {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::MOUSE_MOVE, MouseEvent::CLICK,
                             MouseEvent::MOUSE_OVER, MouseEvent::MOUSE_OUT})
      engine.stage()
          .addEventListener(type,
                            [this, type](engine::Event& e) {
                              auto& m = e.as<MouseEvent>();
                              char line[200];
                              std::snprintf(line, sizeof line, "frame %lld at %lld: %s %s %.9g %.9g, pad at %.9g %.9g",
                                            static_cast<long long>(engine.frameCount()),
                                            static_cast<long long>(engine.clock().nowMicros()), type,
                                            static_cast<engine::DisplayObject*>(e.target())->name().c_str(), m.stageX(),
                                            m.stageY(), pad->x(), pad->y());
                              log.push_back(line);
                            })
          .detach();
  }

  // Runs script with a driver on this world; returns its status (out and err keep its output).
  int run(const std::string& script, engine::ScriptDriver* driver = nullptr) {
    engine::ScriptDriver own(engine, root);
    std::istringstream in(script);
    std::ostringstream o, e;
    int status = (driver ? *driver : own).run(in, o, e);
    out = o.str(), err = e.str();
    return status;
  }
};

// The event log of script run in a fresh world, ending with the frame count and the clock.
inline std::vector<std::string> eventsOf(const std::string& script) {
  PadWorld world;
  int status = world.run(script);
  world.log.push_back("status " + std::to_string(status) + " " + world.err + ", frames " +
                      std::to_string(world.engine.frameCount()) + ", clock " +
                      std::to_string(world.engine.clock().nowMicros()));
  return world.log;
}

}  // namespace scripttest
