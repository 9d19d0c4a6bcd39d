#include "app/Headless.h"

#include <ostream>

#include "engine/Engine.h"
#include "engine/display/Stage.h"
#include "engine/driver/ScriptDriver.h"
#include "engine/render/StagePng.h"
#include "shell/ads/AdCounts.h"

namespace app {

int runHeadless(engine::Engine& engine, std::shared_ptr<engine::DisplayObject> root, const CommandLine& cmd,
                std::ostream& out, std::ostream& err, std::shared_ptr<engine::DisplayObject> controller) {
  if (root && !root->parent()) engine.stage().addChild(root);
  if (!cmd.script.empty()) {
    return engine::runScriptFile(engine, controller ? controller : root, cmd.script, out, err,
                                 shell::registerAdProbes);
  }
  engine.advance(1000);
  if (!cmd.screenshot.empty()) {
    std::string why;
    if (!engine::writeStagePng(engine.renderer(), engine.stage(), cmd.screenshot, &why)) {
      err << "toyphone: " << why << "\n";
      return 1;
    }
  }
  return 0;
}

}  // namespace app
