#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace monkey {

// What one monkey run is asked to do.
struct MonkeyOptions {
  uint64_t seed = 1;
  long long events = 2000;              // inputs and waits, checkpoints not counted
  int checkEvery = 300;                 // events between two checkpoints
  std::vector<std::string> settings;    // --set KEY=VALUE, in order
  std::vector<std::string> alsoExpect;  // --expect "EXPR OP VALUE": invariants of the caller's own
  std::string demo;                     // --demo NAME: a demonstration instead of the phone
  std::string game;                     // --game NAME: one game alone
  std::string shrinkTo;                 // where the shrunk reproducer goes (empty: the default)
  std::string reshrink;                 // --reshrink FILE: shrink this failing script further, no walk
  std::string keepLog;                  // where the whole run's script goes (empty: a temporary file)
  double shrinkSeconds = 300;           // the most time the shrinking may take
  int jobs = 4;                         // replays tried at once while shrinking
  double replaySeconds = 600;           // one replay taking longer counts as a hang
  bool expectCoverage = false;          // --expect-coverage: a walk that reaches less than its mode can fails
  bool help = false;
};

struct ParsedOptions {
  MonkeyOptions options;
  std::string error;
  bool ok() const { return error.empty(); }
};

ParsedOptions parseMonkeyOptions(const std::vector<std::string>& args);
std::string monkeyUsage();

}  // namespace monkey
