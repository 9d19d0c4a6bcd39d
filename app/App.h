#pragma once
#include <iosfwd>
#include <string>
#include <vector>

namespace app {

// The whole program: parses the arguments (after the program name) and the start-up lines of a
// --script, loads the configuration, builds the engine and the phone (or a demo), and runs
// headless or in a window. Returns the exit status: 0 done, 1 a failure while running, 2 a bad
// command line, start-up line or configuration, or a --record file that cannot be written (or
// the script driver's own status with --script).
int runApp(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace app
