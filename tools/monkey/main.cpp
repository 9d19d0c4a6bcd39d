// toyphone-monkey: a seeded random walk over the app, headless on the virtual clock; a failing
// walk is shrunk to a short script that replays the fault (see docs/monkey.md).
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iostream>

#include "tools/monkey/Forked.h"
#include "tools/monkey/MonkeyOptions.h"
#include "tools/monkey/Replay.h"
#include "tools/monkey/Session.h"
#include "tools/monkey/Shrinker.h"
#include "tools/monkey/TempFile.h"
#include "tools/monkey/Walk.h"

#ifndef TOYPHONE_SOURCE_DIR
// Without a definition from the build, the default reproducer path is relative to the directory
// the tool is run from.
#define TOYPHONE_SOURCE_DIR "."
#endif

namespace {

using namespace monkey;

// The exit status when --game names a game this build does not have yet (CTest's "skipped").
constexpr int kGameMissing = 77;

// The walk itself, in the child process: its script goes to logPath as it runs.
int walk(const MonkeyOptions& options, const std::string& logPath) {
  // The parent process finds this log by its path once the child has ended, so the lines written
  // before a crash are what it shrinks.
  std::ofstream log(logPath);
  std::string why;
  bool gameMissing = false;
  auto session = Session::open(options, &why, &gameMissing);
  if (!session) {
    std::cerr << "toyphone-monkey: the app does not start: " << why << "\n";
    return gameMissing ? kGameMissing : Walk::kBroken;
  }
  Walk walk(*session, options, log);
  Walk::Outcome outcome = walk.run(&why);
  std::cout << "toyphone-monkey: seed " << options.seed << ", " << walk.events() << " events, "
            << walk.controlsPressed() << " controls pressed";
  if (session->isPhone()) std::cout << ", adverts " << walk.adverts();
  if (!walk.screens().empty()) {
    std::cout << ", screens reached:";
    for (const auto& [label, times] : walk.screens())
      std::cout << " " << (label.empty() ? "(none)" : label) << "×" << times;
  }
  std::cout << "\n";
  if (auto covered = walk.coverage().summary(); !covered.empty()) {
    std::cout << "toyphone-monkey: coverage: " << covered << "\n";
    // Only a note here: falling short of the mode's coverage changes the exit status only when the
    // walk ended as kShort.
    if (!walk.coverage().complete())
      std::cout << "toyphone-monkey: the walk reached less than its mode can in " << walk.events() << " events\n";
  }
  if (outcome == Walk::kStuck) std::cout << "toyphone-monkey: stuck: " << why << "\n";
  if (outcome == Walk::kShort) std::cout << "toyphone-monkey: short of --expect-coverage\n";
  if (outcome == Walk::kFault) std::cout << "toyphone-monkey: invariant failed: " << why << "\n";
  if (outcome == Walk::kBroken) std::cerr << "toyphone-monkey: " << why << "\n";
  // Both streams are flushed before the session goes, since a crash in its teardown would lose
  // whatever is still buffered: the report and the last lines of the log.
  std::cout.flush();
  log.flush();
  // The app ends here as it ends after a script: a fault in its teardown shows as a crash.
  session.reset();
  // The enum's number becomes the child's exit code, which main compares with the same Walk
  // constants; renumbering them must keep clear of kGameMissing.
  return outcome;
}

// Names the script after what shaped the walk: seed 7 with the game story gives
// tests/data/monkey/seed-7-game-story.script under the source directory. Settings go in as a hash
// cut to at most five digits, and as std::hash differs between standard libraries, the same
// settings can give another name elsewhere.
std::string defaultReproducer(const MonkeyOptions& o) {
  std::string name = "seed-" + std::to_string(o.seed);
  if (!o.demo.empty()) name += "-demo-" + o.demo;
  if (!o.game.empty()) name += "-game-" + o.game;
  std::string settings;
  for (const auto& s : o.settings) settings += s + ";";
  if (!settings.empty()) name += "-set-" + std::to_string(std::hash<std::string>{}(settings) % 100000);
  return std::string(TOYPHONE_SOURCE_DIR) + "/tests/data/monkey/" + name + ".script";
}

// Rebuilds a command line for the reproducer's note. The check interval appears only when it
// differs from the default, and each --expect is quoted because a comparison can hold spaces and
// signs such as < or > that a shell would act on.
std::string command(const MonkeyOptions& o) {
  std::string c = "toyphone-monkey --seed " + std::to_string(o.seed) + " --events " + std::to_string(o.events);
  if (o.checkEvery != MonkeyOptions{}.checkEvery) c += " --check-every " + std::to_string(o.checkEvery);
  for (const auto& s : o.settings) c += " --set " + s;
  for (const auto& e : o.alsoExpect) c += " --expect '" + e + "'";
  if (!o.demo.empty()) c += " --demo " + o.demo;
  if (!o.game.empty()) c += " --game " + o.game;
  return c;
}

// Shrinks the failing walk in the log to a reproducer; returns the exit status.
int shrinkFault(const MonkeyOptions& options, const std::string& logPath, const std::string& what) {
  std::vector<std::string> lines = readLines(logPath);
  // This first replay sets the signature that every shorter candidate is measured against.
  ReplayResult first = replay(lines, options.replaySeconds);
  if (first.passed) {
    std::cout << "toyphone-monkey: " << what << " ended in a fault, but its replay passes (a fault outside what a "
              << "script replays); the whole script is in " << logPath << "\n";
    return 1;
  }
  std::cout << "toyphone-monkey: " << first.signature << "\n"
            << "toyphone-monkey: shrinking " << lines.size() << " lines...\n";
  std::cout.flush();
  std::vector<std::string> header, body;
  splitScript(lines, header, body);
  const std::string signature = first.signature;
  // A candidate counts only when it fails with the very same signature; accepting any failure
  // would let the shrinking drift to a different fault. The answers go back in the order of the
  // candidates.
  Shrinker shrinker(
      header,
      [&](const std::vector<std::vector<std::string>>& candidates) {
        std::vector<bool> same;
        for (const auto& result : replayAll(candidates, options.replaySeconds))
          same.push_back(result.signature == signature);
        return same;
      },
      options.shrinkSeconds, options.jobs);
  std::vector<std::string> shrunk = shrinker.shrink(body);

  // The note on where it came from goes first, after the app's arguments if there are any.
  std::vector<std::string> out = header;
  // The "# args:" line has to stay first, so with one present the note goes in at index 1,
  // otherwise at 0.
  long at = !header.empty() && header[0].rfind("# args:", 0) == 0 ? 1 : 0;
  bool noted =
      std::any_of(header.begin(), header.end(), [](const std::string& l) { return l.rfind("# Found by", 0) == 0; });
  // A script shrunk again already carries its note, and that one stays, as the options of this run
  // did not find the fault.
  if (!noted)
    out.insert(out.begin() + at, {"# Found by " + command(options) + ": " + signature,
                                  "# It passes once the fault is mended; keep it as a regression case."});
  out.insert(out.end(), shrunk.begin(), shrunk.end());
  std::string target = options.shrinkTo.empty() ? defaultReproducer(options) : options.shrinkTo;
  if (!writeLines(target, out)) {
    std::cerr << "toyphone-monkey: cannot write the reproducer to " << target << "\n";
    return 1;
  }
  // Replays the finished script, header and note included, so the signature printed is that of the
  // lines just written.
  ReplayResult check = replay(out, options.replaySeconds);
  std::cout << "toyphone-monkey: reproducer " << target << ": " << shrunk.size() << " lines (from " << body.size()
            << ", " << shrinker.tries() << " tries" << (shrinker.timedOut() ? ", stopped at the time limit" : "")
            << "): " << check.signature << "\n";
  if (!options.keepLog.empty()) std::cout << "toyphone-monkey: the whole walk is in " << logPath << "\n";
  // A fault was found, so the status is a failure even when the shrinking went well.
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  ParsedOptions parsed = parseMonkeyOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.ok()) {
    std::cerr << "toyphone-monkey: " << parsed.error << "\n";
    return 2;
  }
  const MonkeyOptions& options = parsed.options;
  if (options.help) {
    std::cout << monkeyUsage();
    return 0;
  }
  // No walk runs here: the given script takes the place of the log. The target must be named
  // because the default name comes from the seed and options, which say nothing about this script.
  if (!options.reshrink.empty()) {
    if (options.shrinkTo.empty()) {
      std::cerr << "toyphone-monkey: --reshrink needs --shrink FILE, where the shorter script goes\n";
      return 2;
    }
    return shrinkFault(options, options.reshrink, "the script " + options.reshrink);
  }
  std::string logPath = options.keepLog;
  if (logPath.empty()) {
    logPath = makeTempFile("walk");
  }
  // The walk runs in a child so that a crash of the app ends only that process, leaving this one
  // to read the log and shrink it. The exit code is looked at only when no signal ended the child.
  ChildEnd end = runForked([&] { return walk(options, logPath); }, 0, false);
  int status = 0;
  if (!end.signalled && end.code == Walk::kClean) {
    std::cout << "toyphone-monkey: no fault\n";
  } else if (!end.signalled && (end.code == Walk::kBroken || end.code == kGameMissing)) {
    status = end.code;
  } else if (!end.signalled && end.code == Walk::kShort) {
    status = 1;
  } else if (!end.signalled && end.code == Walk::kStuck) {
    // No expect line shows a stuck screen, so there is nothing to shrink against: the walk's
    // log is kept, to replay and look at.
    std::cout << "toyphone-monkey: the walk's log is " << logPath << ": replay it with toyphone --script " << logPath
              << " --screenshot stuck.png" << (options.game.empty() ? "" : " --game " + options.game) << "\n";
    // Returns before the unlink below, so even a temporary log is still there to replay.
    return 1;
  } else {
    // Reached by a signal, by kFault, and by any exit code not named above.
    std::cout << "toyphone-monkey: the walk ended in " << (end.signalled ? describe(end, 0) : "a failed invariant")
              << "\n";
    status = shrinkFault(options, logPath, "the walk");
  }
  if (options.keepLog.empty()) unlink(logPath.c_str());
  return status;
}
