#pragma once
#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace engine {
class Engine;
}

namespace app {

// How a run's start-up travels in a script: the directives at its top (seed N, set KEY=VALUE,
// mute, demo NAME; see engine/driver/ScriptHeader.h) are read before the engine is built, as if
// they stood on the command line before its own options, and every recording starts with them.

// The command line a script's directives make.
struct ScriptStart {
  CommandLine options;    // cmd with the directives under it: the command line's own options win
  std::string readAhead;  // the lines read from standard input (--script -) to find them, which
                          // the driver must read again
};

// Reads the directives of cmd.script into start (none without a script or when the file cannot
// be read; the driver reports that). False, with *error naming the line, for a bad directive.
bool readScriptStart(const CommandLine& cmd, ScriptStart& start, std::string* error);

// The lines a recording starts with: how to replay it, then the run's seed, mute, demo and every
// setting but store.directory (a replay keeps its store in memory).
std::vector<std::string> recordingHeader(engine::Engine& engine, const CommandLine& cmd);

}  // namespace app
