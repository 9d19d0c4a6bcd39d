#pragma once
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/ParentExit.h"

namespace engine {
class Engine;
class DisplayObject;
class Probes;
}  // namespace engine

namespace app {

// Runs without a window, sound or SDL, on the virtual clock: a --script through the script
// driver (its exit status is returned), else one second of the root; then the --screenshot if
// asked for. With --record, the run's input goes to that file as a script, after the
// recordingHeader lines. stdinReadAhead is what was already read of standard input (a script's
// start-up directives), read again before the rest. Script paths start at controller when
// given (a hosted game's root controller), else at root. With the setting kiosk or noquit,
// Escape held for kiosk.exit_hold_seconds asks parentGate (when given) as the window does, so
// that a window's recording replays; leaving ends nothing headless. moreProbes registers the
// probes of what the app added beside the phone. Returns the process exit status.
int runHeadless(engine::Engine& engine, const std::shared_ptr<engine::DisplayObject>& root, const CommandLine& cmd,
                const std::vector<std::string>& recordingHeader, const std::string& stdinReadAhead, std::ostream& out,
                std::ostream& err, const std::shared_ptr<engine::DisplayObject>& controller = nullptr,
                const ParentGate& parentGate = {}, const std::function<void(engine::Probes&)>& moreProbes = {});

}  // namespace app
