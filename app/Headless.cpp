#include "app/Headless.h"

#include <ostream>

#include "app/StageView.h"
#include "engine/Engine.h"
#include "engine/display/Stage.h"

#if __has_include("engine/driver/ScriptDriver.h")
#include "engine/driver/ScriptDriver.h"
#define TOYPHONE_HAVE_SCRIPT_DRIVER 1
#endif

namespace app {

int runHeadless(engine::Engine& engine, std::shared_ptr<engine::DisplayObject> root, const CommandLine& cmd,
                std::ostream& out, std::ostream& err) {
  if (root && !root->parent()) engine.stage().addChild(root);
  if (!cmd.script.empty()) {
#ifdef TOYPHONE_HAVE_SCRIPT_DRIVER
    return engine::runScriptFile(engine, root, cmd.script, out, err);
#else
    err << "toyphone: this build has no script driver yet\n";
    return 2;
#endif
  }
  engine.advance(1000);
  if (!cmd.screenshot.empty()) {
    std::string why;
    if (!writeStagePng(engine, cmd.screenshot, &why)) {
      err << "toyphone: " << why << "\n";
      return 1;
    }
  }
  return 0;
}

}  // namespace app
