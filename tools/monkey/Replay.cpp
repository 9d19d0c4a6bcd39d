/*
 * Replays scripts through app::runApp in child processes and reduces each outcome to a pass or a
 * comparable signature. replayAll first writes and starts every script, then collects the children
 * in the same order, so they run side by side and the results line up with the scripts.
 */
#include "tools/monkey/Replay.h"

#include <unistd.h>

#include <fstream>
#include <iostream>
#include <regex>
#include <sstream>

#include "app/App.h"
#include "tools/monkey/Forked.h"
#include "tools/monkey/TempFile.h"

namespace monkey {

namespace {

// The first line that says why a run failed, with its line numbers taken out.
std::string firstMessage(const std::string& errors) {
  std::istringstream in(errors);
  std::string line;
  static const std::regex kLineNumber("line [0-9]+");
  while (std::getline(in, line))
    if (line.rfind("FAIL", 0) == 0 || line.rfind("line ", 0) == 0 || line.rfind("toyphone:", 0) == 0)
      return std::regex_replace(line, kLineNumber, "line N");
  return "";
}

}  // namespace

std::vector<std::string> readLines(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

bool writeLines(const std::string& path, const std::vector<std::string>& lines) {
  std::ofstream out(path);
  for (const auto& line : lines) out << line << "\n";
  // Flushing first lets a write error still hidden in the buffer, such as a full disk, show in the
  // result.
  return static_cast<bool>(out.flush());
}

std::vector<ReplayResult> replayAll(const std::vector<std::vector<std::string>>& scripts, double seconds) {
  std::vector<std::string> paths;
  std::vector<Child> children;
  for (const auto& lines : scripts) {
    std::string path = makeTempFile("try");
    paths.push_back(path);
    writeLines(path, lines);
    std::vector<std::string> args;
    // The prefix is 8 characters long. The rest is split at white space, so "# args: --game story"
    // gives two arguments, and one containing a space cannot be carried.
    if (!lines.empty() && lines[0].rfind("# args: ", 0) == 0) {
      std::istringstream words(lines[0].substr(8));
      for (std::string w; words >> w;) args.push_back(w);
    }
    args.push_back("--script");
    args.push_back(path);
    // Capturing by reference is enough, as the child runs the body on its own copy of this memory.
    children.push_back(startForked([&] { return app::runApp(args, std::cout, std::cerr); }, seconds, true));
  }
  std::vector<ReplayResult> results;
  for (size_t i = 0; i < children.size(); ++i) {
    ChildEnd end = finishForked(children[i]);
    // The child reads the script from this path, so it is removed only after the child has ended.
    unlink(paths[i].c_str());
    ReplayResult result;
    result.passed = !end.signalled && end.code == 0;
    result.errors = end.errors;
    result.signature = describe(end, seconds);
    // The exit status alone would make different failures look the same.
    if (!end.signalled && end.code != 0) result.signature += ": " + firstMessage(end.errors);
    results.push_back(std::move(result));
  }
  return results;
}

ReplayResult replay(const std::vector<std::string>& lines, double seconds) { return replayAll({lines}, seconds)[0]; }

}  // namespace monkey
