#pragma once
#include <iosfwd>
#include <memory>

#include "app/CommandLine.h"

namespace engine {
class Engine;
class DisplayObject;
}  // namespace engine

namespace app {

// Runs without a window, sound or SDL, on the virtual clock: root on the stage, then a --script
// through the script driver (its exit status is returned), else one second, then the
// --screenshot if asked for. Script paths start at controller when given, else at root.
// Returns the process exit status.
int runHeadless(engine::Engine& engine, std::shared_ptr<engine::DisplayObject> root, const CommandLine& cmd,
                std::ostream& out, std::ostream& err, std::shared_ptr<engine::DisplayObject> controller = nullptr);

}  // namespace app
