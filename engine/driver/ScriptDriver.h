#pragma once
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/driver/Probes.h"
#include "engine/driver/ScriptExpr.h"

namespace engine {

class Engine;
class DisplayObject;

// Runs a QA script against a headless engine, one line at a time, on the virtual clock.
//
// Lines (blank ones and those starting with # are skipped):
//   frames N | wait MS                       run N display frames | advance the clock MS ms
//   down T | up T | move T | click T         pointer input at T: "X Y" in stage coordinates or a
//                                            PATH (see pointFor); click is down then up there
//   keydown CODE | keyup CODE | key CODE     key input by key code; key is down then up
//   deactivate | activate                    the app leaves or returns to the foreground
//   screenshot FILE                          the stage as shown, as a PNG
//   print EXPR                               writes "EXPR = VALUE" to out
//   expect EXPR OP VALUE                     OP: == != < <= > >= contains !contains
// Expressions are described in ScriptExpr.h, values and comparisons in Value.h.
//
// run() returns kPassed when every line ran and every expect held; kFailed at the first expect
// that does not hold, after writing "FAIL line N: EXPR = VALUE, expected OP VALUE" to err (the
// expected VALUE as the script wrote it);
// kBroken at the first line that cannot run (an unknown command, bad syntax, a pointer target
// or probe that does not exist), after writing "line N: what is wrong and what to write" to err.
// An expect on something the state lacks now (a removed object's x) fails; print writes it as
// "EXPR = (why)" and goes on.
class ScriptDriver {
 public:
  // The exit statuses of a run.
  static constexpr int kPassed = 0, kFailed = 1, kBroken = 2;

  // root is the root controller, where paths start (and an Inspectable for $NAME); null: paths
  // start at the stage. Registers the built-in probes: sound.playing, sound.started,
  // sound.volume, opened, pointer.visible, and ads.fullscreen and ads.video reading 0 until
  // the owner of advertising registers its own.
  ScriptDriver(Engine& engine, std::shared_ptr<DisplayObject> root);

  // The @ probes; register more before run().
  Probes& probes() { return probes_; }
  // Runs the script to its end or its first failing line; returns kPassed, kFailed or kBroken.
  int run(std::istream& script, std::ostream& out, std::ostream& err);

  // The stage point a pointer aimed at target goes to: the centre of its stage bounds if the
  // topmost object there is target or inside it, else the first such point of a 2-pixel raster
  // of the bounds (on the stage) from the top left, else the centre after all (where whatever
  // covers target takes the press, as it would take a finger's).
  Point pointFor(DisplayObject& target);

 private:
  struct Line {
    int number;
    std::vector<std::string> args;  // after the command
    std::ostream& out;
    std::ostream& err;
  };
  int runLine(const std::string& text, int number, std::ostream& out, std::ostream& err);
  int broken(const Line& line, const std::string& message);
  int pointer(const Line& line, const std::string& command);
  int key(const Line& line, const std::string& command);
  int screenshot(const Line& line);
  int print(const Line& line);
  int expect(const Line& line);
  std::optional<ScriptExpr> expression(const Line& line, const std::string& text, int* status);
  ScriptContext context() const { return {engine_, root_, probes_}; }

  Engine& engine_;
  std::shared_ptr<DisplayObject> root_;
  Probes probes_;
};

// Runs the script in file (standard input for "-") with a ScriptDriver on engine and root,
// after addProbes (if given) has added the caller's own @ values; returns its status, or
// ScriptDriver::kBroken after a message when the file cannot be read.
int runScriptFile(Engine& engine, std::shared_ptr<DisplayObject> root, const std::string& fileOrDash,
                  std::ostream& out, std::ostream& err, const std::function<void(Probes&)>& addProbes = {});

}  // namespace engine
