#pragma once
#include <iosfwd>
#include <string>
#include <vector>

namespace app {

// The whole program: parses the arguments (after the program name), loads the configuration,
// builds the engine and the demo, and runs headless or in a window. Returns the exit status:
// 0 done, 1 a failure while running, 2 a bad command line or configuration (or the script
// driver's own status with --script).
int runApp(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace app
