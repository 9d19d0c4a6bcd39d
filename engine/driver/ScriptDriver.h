#pragma once
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/driver/ScriptExpr.h"
#include "engine/inspect/Probes.h"
#include "engine/recording/InputRecorder.h"

namespace engine {

class Engine;
class DisplayObject;

// Runs a QA script against a headless engine, one line at a time, on the virtual clock.
//
// Lines (blank ones and those starting with # are skipped):
//   frames N | wait MS                       run N display frames | advance the clock MS ms; each
//                                            at most a day (kMaxFrames, kMaxWaitMs)
//   down T | up T | move T | click T         pointer input at T (see below); click is down then
//                                            up there
//   drag FROM TO [FRAMES]                    down at FROM, then FRAMES times (10 unless given)
//                                            "frames 1" and a move one equal step on towards TO,
//                                            then up at TO
//   rub T [FRAMES] [RADIUS]                  FRAMES times (60 unless given) a move to the next of
//                                            12 points round a circle of RADIUS (12 unless given)
//                                            about T, from its right, then "frames 1"; nothing
//                                            is pressed
//   hold T FRAMES                            down at T, FRAMES frames, up at T
//   keydown CODE | keyup CODE | key CODE     key input by key code; key is down then up
//   deactivate | activate                    the app leaves or returns to the foreground
//   view SCALE                               pictures are rasterized for a display of SCALE device
//                                            pixels per stage unit, as in a window of that size
//                                            (runs start at 1); recordings of a window write it
//   screenshot FILE                          the stage as shown, as a PNG
//   print EXPR                               writes "EXPR = VALUE" to out, flushed
//   expect EXPR OP VALUE                     OP: == != < <= > >= contains !contains
//   until EXPR OP VALUE [MAX_FRAMES]         runs frames, one at a time, until the comparison
//                                            holds (none if it holds already), at most
//                                            MAX_FRAMES (kUntilFrames unless given)
//   repeat N ... end                         runs the lines between N times; repeats nest, at
//                                            most kMaxRepeatDepth deep; a repeat is read to its
//                                            end before it runs
//   done                                     the end of a recording: nothing may follow it
//   seed N | set KEY=VALUE | mute | demo NAME | recording
//                                            start-up directives (ScriptHeader.h): allowed
//                                            only before the first command, and skipped here,
//                                            since the app has read them before it started;
//                                            but recording says the script is a recording,
//                                            which must end with done
// A pointer target T (also FROM, TO) is "X Y" in stage coordinates or a PATH (see pointFor),
// either followed by "+ DX DY", an offset in stage pixels. A gesture finds its points once, at
// its start, and is the same as the lines it stands for, frame for frame.
// Expressions are described in ScriptExpr.h, values and comparisons in Value.h.
//
// run() returns kPassed when every line ran and every expect and until held; kFailed at the
// first expect that does not hold, after writing "FAIL line N: EXPR = VALUE, expected OP VALUE"
// to err (the expected VALUE as the script wrote it), or the first until that does not hold in
// time, after the same with " within MAX_FRAMES frames" added;
// kBroken at the first line that cannot run (an unknown command, bad syntax, a pointer target
// or probe that does not exist, a repeat without its end, a start-up directive after a
// command, repeats nested too deeply, anything but blanks and comments after done), after
// writing "line N: what is wrong and what to write" to err; and kBroken for a recording cut
// off: one that reaches its end without done (its last line is not run when it lacks its end
// of line, since it may have been cut inside), after replaying what it holds.
// Either, inside a repeat, is followed by a line "  in round R of N of the repeat on line L" for
// each repeat around it.
// An expect on something the state lacks now (a removed object's x) fails, and an until waits
// on; print writes it as "EXPR = (why)" and goes on.
class ScriptDriver {
 public:
  // The exit statuses of a run.
  static constexpr int kPassed = 0, kFailed = 1, kBroken = 2;
  // The most a line runs: a day of play, for frames (also a hold's and an until's) and for wait.
  // A longer run is a slip of the keyboard, and past it the clock's microseconds would overflow.
  static constexpr long long kMaxFrames = 2592000;
  static constexpr long long kMaxWaitMs = 86400000;
  // How many frames an until waits at most when its line gives no limit: 30 seconds.
  static constexpr int kUntilFrames = 900;
  // How many repeats may stand inside each other: deeper is no script a person writes, and
  // would run the driver out of stack.
  static constexpr int kMaxRepeatDepth = 100;
  // A gesture's defaults: frames of a drag, frames and radius of a rub, steps of a rub's turn.
  static constexpr int kDragFrames = 10, kRubFrames = 60, kRubSteps = 12;
  static constexpr double kRubRadius = 12;

  // root is the root controller, where paths start (and an Inspectable for $NAME); null: paths
  // start at the stage. Registers the built-in probes: sound.playing, sound.started,
  // sound.volume, opened, pointer.visible, pointer.over (the path, as a script writes it, of
  // the object a press at the pointer would go to), and ads.fullscreen and ads.video reading 0
  // until the owner of advertising registers its own.
  ScriptDriver(Engine& engine, std::shared_ptr<DisplayObject> root);

  // The @ probes; register more before run().
  Probes& probes() { return probes_; }
  // The way the script's input reaches the engine; start recording on it to write the run
  // down as a script.
  InputRecorder& input() { return input_; }
  // Runs the script to its end or its first failing line; returns kPassed, kFailed or kBroken.
  int run(std::istream& script, std::ostream& out, std::ostream& err);

  // The stage point a pointer aimed at target goes to: the centre of its stage bounds if the
  // topmost object there is target or inside it, else the first such point of a 2-pixel raster
  // of the bounds (on the stage) from the top left, else the centre after all (where whatever
  // covers target takes the press, as it would take a finger's).
  Point pointFor(DisplayObject& target);

 private:
  // A line as read: its number and text.
  struct SourceLine {
    int number;
    std::string text;
  };
  // A line being run.
  struct Line {
    int number;
    std::vector<std::string> args;  // after the command
    std::ostream& out;
    std::ostream& err;
  };
  // The parts of an expect or until line.
  struct Comparison {
    ScriptExpr expr;
    CompareOp op;
    Value expected;
    std::string expectedText;  // as written
  };
  int runBlock(const std::vector<SourceLine>& lines, size_t begin, size_t end, std::ostream& out, std::ostream& err);
  int repeat(const std::vector<SourceLine>& lines, size_t at, size_t end, std::ostream& out, std::ostream& err);
  int runLine(const SourceLine& source, std::ostream& out, std::ostream& err);
  int broken(const Line& line, const std::string& message);
  int directive(const Line& line, const std::string& command);
  int frames(const Line& line);
  int wait(const Line& line);
  int pointer(const Line& line, const std::string& command);
  int drag(const Line& line);
  int rub(const Line& line);
  int hold(const Line& line);
  // Reads a pointer target from line.args at `at` (moving on past it); usage is the message when
  // there is none.
  std::optional<Point> target(const Line& line, const std::string& command, const std::string& usage, size_t& at,
                              int* status);
  int key(const Line& line, const std::string& command);
  int view(const Line& line);
  int screenshot(const Line& line);
  int print(const Line& line);
  int expect(const Line& line);
  int until(const Line& line);
  std::optional<Comparison> comparison(const Line& line, int* status);
  std::optional<ScriptExpr> expression(const Line& line, const std::string& text, int* status);
  ScriptContext context() const { return {engine_, root_, probes_}; }

  Engine& engine_;
  std::shared_ptr<DisplayObject> root_;
  Probes probes_;
  InputRecorder input_;
  bool headerOpen_ = true;  // no command has run yet, so start-up directives may still come
  bool recording_ = false;  // the script said it is a recording: it must end with done
  bool done_ = false;       // a done line has run
};

// Runs the script in file (standard input for "-") with a ScriptDriver on engine and root,
// after addProbes (if given) has added the caller's own @ values; returns its status, or
// ScriptDriver::kBroken after a message when the file cannot be read.
int runScriptFile(Engine& engine, std::shared_ptr<DisplayObject> root, const std::string& fileOrDash, std::ostream& out,
                  std::ostream& err, const std::function<void(Probes&)>& addProbes = {});

}  // namespace engine
