#pragma once
#include <iosfwd>
#include <memory>

#include "app/CommandLine.h"

namespace engine {
class Engine;
class DisplayObject;
}  // namespace engine

namespace app {

// Runs without a window, sound or SDL, on the virtual clock: a --script through the script
// driver (its exit status is returned), else one second of the demo, then the --screenshot if
// asked for. Returns the process exit status.
int runHeadless(engine::Engine& engine, std::shared_ptr<engine::DisplayObject> root, const CommandLine& cmd,
                std::ostream& out, std::ostream& err);

}  // namespace app
