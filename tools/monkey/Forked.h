#pragma once
#include <functional>
#include <string>

namespace monkey {

// How a piece of work run in a child process ended.
struct ChildEnd {
  bool signalled = false;  // killed by a signal (a crash, an abort, or the alarm of a hang)
  int code = 0;            // the exit status, or the signal
  bool timedOut = false;   // the signal was the alarm: the work did not end in time
  std::string errors;      // what it wrote to standard error, when that was captured
};

// Runs body in a child process, so that a crash ends the child and not the monkey; its return
// value is the child's exit status. With seconds > 0 the child is stopped after that long; with
// quiet its standard output goes nowhere and its standard error is captured into ChildEnd.
ChildEnd runForked(const std::function<int()>& body, double seconds, bool quiet);

// The same in two halves, so that several children run at once: start one, then finish it
// (waiting for its end).
struct Child {
  int pid = -1;
  int errorsFd = -1;
  std::string errorsPath;
};
Child startForked(const std::function<int()>& body, double seconds, bool quiet);
ChildEnd finishForked(Child& child);

// The end as one line: "passed", "exit 1", "killed by signal 6 (Aborted)", "no end within S s".
std::string describe(const ChildEnd& end, double seconds);

}  // namespace monkey
