#pragma once
#include <string>
#include <vector>

namespace monkey {

// What replaying a script with the app's own `toyphone --script` gives: whether it passed, and
// its failure in a form that stays the same when lines are taken out before it (the kind of end
// and the first message, without line numbers).
struct ReplayResult {
  bool passed = false;
  std::string signature;
  std::string errors;  // what the app wrote to standard error
};

// Replays the script (its lines, written to a temporary file) in a child process, stopped
// after seconds as a hang. A first line "# args: ..." gives the app's arguments.
ReplayResult replay(const std::vector<std::string>& lines, double seconds);
// Several scripts at once, each in its own child process; the results in the same order.
std::vector<ReplayResult> replayAll(const std::vector<std::vector<std::string>>& scripts, double seconds);

// Reads a script file into lines.
std::vector<std::string> readLines(const std::string& path);
bool writeLines(const std::string& path, const std::vector<std::string>& lines);

}  // namespace monkey
