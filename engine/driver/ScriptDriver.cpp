/*
 * Reads a script and runs it against the engine, stopping at the first status that is not kPassed.
 * run gathers a repeat and all it holds into one block; runBlock walks a block, giving repeats to
 * repeat, which calls runBlock again for each round, and other lines to runLine, which picks the
 * handler. Input and waits go through input_ so that a recording can note them, while frames run
 * straight on the engine and the recorder finds them by the frame count. headerOpen_, recording_
 * and done_ carry what earlier lines decided.
 */
#include "engine/driver/ScriptDriver.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <iostream>

#include "engine/Engine.h"
#include "engine/device/Device.h"
#include "engine/display/Stage.h"
#include "engine/driver/EngineProbes.h"
#include "engine/driver/ScriptHeader.h"
#include "engine/driver/ScriptNumbers.h"
#include "engine/driver/ScriptPath.h"
#include "engine/raster/PixelOps.h"
#include "engine/render/Renderer.h"
#include "engine/render/StagePng.h"
#include "engine/sound/SoundMixer.h"

namespace engine {

namespace {

// Shown only in the message for an unknown command; a command added to runLine has to be added
// here by hand.
constexpr const char* kCommands =
    "frames, wait, down, up, move, click, drag, rub, hold, keydown, keyup, key, deactivate, activate, view, "
    "screenshot, print, expect, until, repeat, end, done";

std::string joined(const std::vector<std::string>& words) {
  std::string s;
  for (const auto& w : words) s += (s.empty() ? "" : " ") + w;
  return s;
}

// Blanks are what the tokenizer splits at (form feeds too), so a line of blanks is skipped.
bool isBlank(char c) { return std::isspace(static_cast<unsigned char>(c)); }

bool skipped(const std::string& text) {
  auto first = std::find_if_not(text.begin(), text.end(), isBlank);
  return first == text.end() || *first == '#';
}

// The first word of a line.
std::string commandOf(const std::string& text) {
  // Takes the raw word without tokenizing, so a repeat or end is recognized even when the rest of
  // its line is malformed. A blank line would give an empty word.
  auto first = std::find_if_not(text.begin(), text.end(), isBlank);
  return std::string(first, std::find_if(first, text.end(), isBlank));
}

// Splits a line at blanks; a token that starts with a double quote runs to the closing quote
// (a backslash escapes the next character) and keeps its quotes for Value::parseLiteral.
std::optional<std::vector<std::string>> tokenize(const std::string& line, std::string* error) {
  // The line print "a b" gives two tokens: print, and "a b" with its quotes still on.
  std::vector<std::string> tokens;
  size_t i = 0;
  while (true) {
    while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) i++;
    if (i == line.size()) return tokens;
    size_t start = i;
    if (line[i] == '"') {
      i++;
      while (i < line.size() && line[i] != '"') i += line[i] == '\\' ? 2 : 1;
      // An escape steps over two characters, so a backslash at the very end of the line carries i
      // one past the size; hence >= and not ==.
      if (i >= line.size()) {
        *error = "a text is not closed: end it with a double quote";
        return std::nullopt;
      }
      i++;
      // A closing quote must end its token: "a"b is refused rather than split in two.
      if (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) {
        *error = "put a blank after the closing quote of a text";
        return std::nullopt;
      }
    } else {
      while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) i++;
    }
    tokens.push_back(line.substr(start, i - start));
  }
}

}  // namespace

ScriptDriver::ScriptDriver(Engine& engine, std::shared_ptr<DisplayObject> root)
    : engine_(engine), root_(std::move(root)), input_(engine) {
  // The probes keep this pointer and read the engine each time they are evaluated, so the engine
  // has to outlive the driver.
  Engine* e = &engine_;
  probes_.setProbe("sound.playing", [e] { return Value(joined(e->mixer().playingNames())); });
  probes_.setProbe("sound.started", [e] { return Value(joined(e->mixer().startedNames())); });
  probes_.setProbe("sound.volume", [e] { return Value(e->mixer().volume()); });
  probes_.setProbe("opened", [e] { return Value(joined(e->device().openedUrls())); });
  probes_.setProbe("pointer.visible", [e] { return Value(e->stage().isPointerVisible()); });
  // start is a bare pointer; root_ holds the object for as long as the driver and its probes live.
  probes_.setProbe("pointer.over", [e, start = root_.get()] {
    Stage& stage = e->stage();
    DisplayObject* over = stage.hitTarget(stage.pointer().x, stage.pointer().y);
    auto path = ScriptPath::pathTo(*over, start);
    return path ? Value(*path) : Value();
  });
  probes_.setProbe("ads.fullscreen", [] { return Value(0); });
  probes_.setProbe("ads.video", [] { return Value(0); });
  addEngineProbes(engine_, probes_);
}

int ScriptDriver::run(std::istream& script, std::ostream& out, std::ostream& err) {
  std::string text;
  int number = 0;
  // A recording's last line may have been cut anywhere: without its end of line it is not run.
  auto cut = [&] { return recording_ && script.eof(); };
  bool dropped = false;
  // Lines are read as they run, so a script piped in can be written as it goes; a repeat is
  // read to its end before it runs.
  while (std::getline(script, text)) {
    number++;
    if (skipped(text)) continue;
    // getline reaches the end of the stream only when no end of line closed the text. So a
    // recording whose last line is a bare "done" without its newline counts as cut too, and done_
    // stays false.
    if (cut()) {
      dropped = true;
      continue;
    }
    // Tested after blank and comment lines are passed over, so those may still follow done.
    if (done_) {
      err << "line " << number << ": nothing may follow \"" << InputRecorder::kEndLine
          << "\", the end of a recording: remove the lines after it\n";
      return kBroken;
    }
    // An ordinary line is a block of one, so that runBlock serves both cases.
    std::vector<SourceLine> block{{number, text}};
    if (commandOf(text) == "repeat") {
      int depth = 1;
      // depth is the number of repeats still open: the lines repeat, repeat, end, end take it
      // through 1, 2, 1, 0. The closing end is kept in the block, since runBlock looks for it.
      while (depth > 0 && std::getline(script, text)) {
        number++;
        if (skipped(text)) continue;
        std::string command = commandOf(text);
        depth += command == "repeat" ? 1 : command == "end" ? -1 : 0;
        // Refused while reading, before runBlock and repeat call each other once per level: 100
        // levels pass, the 101st does not.
        if (depth > kMaxRepeatDepth) {
          err << "line " << number << ": repeats nested too deeply: at most " << kMaxRepeatDepth
              << " may stand inside each other\n";
          return kBroken;
        }
        block.push_back({number, text});
      }
      if (depth > 0) {
        // Names the line of the outermost repeat, though the end that is lacking may belong to one
        // inside it.
        err << "line " << block[0].number << ": this repeat has no end: close its lines with a line \"end\"\n";
        return kBroken;
      }
    }
    int status = runBlock(block, 0, block.size(), out, err);
    if (status != kPassed) return status;
  }
  // Reached only when every line that ran has passed; a failed expect has already returned its own
  // status.
  if (recording_ && !done_) {
    err << "line " << number << ": the recording is cut off: it ends without its last line \""
        << InputRecorder::kEndLine << "\" (the run that wrote it stopped, or the file was cut); it replayed "
        << (dropped ? "up to the line before, the last being cut" : "to its last line") << "\n";
    return kBroken;
  }
  return kPassed;
}

int ScriptDriver::runBlock(const std::vector<SourceLine>& lines, size_t begin, size_t end, std::ostream& out,
                           std::ostream& err) {
  // Runs the lines from begin up to but not including end; an empty range, as in a repeat with
  // nothing inside, passes.
  for (size_t i = begin; i < end; i++) {
    if (commandOf(lines[i].text) == "repeat") {
      // The end that closes it: blocks are read whole, so there is one.
      size_t close = i;
      // Line i itself raises depth to 1, so the first return to 0 is at its own end and not at
      // that of a repeat inside it.
      for (int depth = 0; close < end; close++) {
        std::string command = commandOf(lines[close].text);
        depth += command == "repeat" ? 1 : command == "end" ? -1 : 0;
        if (depth == 0) break;
      }
      int status = repeat(lines, i, close, out, err);
      if (status != kPassed) return status;
      // The loop's own step then moves past the end line, so a matched end never reaches runLine.
      i = close;
      continue;
    }
    int status;
    // An exception thrown while the line runs, also one from the engine's side, is reported with
    // the line that set it off and ends the script as kBroken. Only std::exception and its kinds
    // are caught.
    try {
      status = runLine(lines[i], out, err);
    } catch (const std::exception& ex) {
      // Cuts the indent for the message. Blank lines never enter a block, so there is a first
      // character to find.
      std::string text = lines[i].text.substr(lines[i].text.find_first_not_of(" \t"));
      err << "line " << lines[i].number << ": \"" << text << "\" stopped with an error: " << ex.what() << "\n";
      status = kBroken;
    }
    if (status != kPassed) return status;
  }
  return kPassed;
}

int ScriptDriver::repeat(const std::vector<SourceLine>& lines, size_t at, size_t end, std::ostream& out,
                         std::ostream& err) {
  // The repeat line does not pass through runLine, so it has to close the header itself; a
  // directive inside the block is then refused.
  headerOpen_ = false;
  std::string error;
  auto tokens = tokenize(lines[at].text, &error);
  // A line that does not split, a wrong number of words and a bad count all end up as no value and
  // share one message.
  auto times = tokens && tokens->size() == 2 ? parseScriptCount((*tokens)[1], 1000000000) : std::nullopt;
  if (!times) {
    err << "line " << lines[at].number << ": repeat needs a whole number of rounds, as in \"repeat 8\"\n";
    return kBroken;
  }
  for (long long round = 1; round <= *times; round++) {
    int status = runBlock(lines, at + 1, end, out, err);
    if (status != kPassed)
      err << "  in round " << round << " of " << *times << " of the repeat on line " << lines[at].number << "\n";
    if (status != kPassed) return status;
  }
  return kPassed;
}

// Returns the status as well as writing the message, so that a handler can report and leave in one
// statement.
int ScriptDriver::broken(const Line& line, const std::string& message) {
  line.err << "line " << line.number << ": " << message << "\n";
  return kBroken;
}

int ScriptDriver::runLine(const SourceLine& source, std::ostream& out, std::ostream& err) {
  std::string error;
  auto tokens = tokenize(source.text, &error);
  // Built before the tokens are checked, so that a line that does not split can be reported
  // through broken as well.
  Line line{source.number, {}, out, err};
  if (!tokens) return broken(line, error);
  // There is at least one token, since blank lines were dropped when the script was read.
  std::string command = (*tokens)[0];
  line.args.assign(tokens->begin() + 1, tokens->end());
  const auto& args = line.args;

  // Has to come before headerOpen_ is cleared: directives are the only lines that leave the header
  // open for the next one.
  if (ScriptHeader::isDirective(command)) return directive(line, command);
  headerOpen_ = false;
  if (command == "frames") return frames(line);
  if (command == "wait") return wait(line);
  if (command == "down" || command == "up" || command == "move" || command == "click") return pointer(line, command);
  if (command == "drag") return drag(line);
  if (command == "rub") return rub(line);
  if (command == "hold") return hold(line);
  if (command == "keydown" || command == "keyup" || command == "key") return key(line, command);
  if (command == "deactivate" || command == "activate" || command == InputRecorder::kEndLine) {
    if (!args.empty()) return broken(line, command + " takes nothing after it");
    if (command == "deactivate") input_.deactivate();
    if (command == "activate") input_.activate();
    // Only sets the flag; run refuses what follows and checks at the end that a recording got this
    // far.
    if (command == InputRecorder::kEndLine) done_ = true;
    return kPassed;
  }
  if (command == "view") return view(line);
  if (command == "screenshot") return screenshot(line);
  if (command == "print") return print(line);
  if (command == "expect") return expect(line);
  if (command == "until") return until(line);
  // Matched ends are consumed by runBlock, so one that arrives here closes nothing.
  if (command == "end")
    return broken(line, "this end closes no repeat: remove it, or open the block with \"repeat N\"");
  return broken(line, "unknown command \"" + command + "\" (commands: " + kCommands + ")");
}

int ScriptDriver::directive(const Line& line, const std::string& command) {
  if (!headerOpen_)
    return broken(line, command +
                            " belongs at the top of the script, before the first command: the app reads it "
                            "before it starts");
  if (command == InputRecorder::kRecordingLine) {
    if (!line.args.empty()) return broken(line, command + " takes nothing after it");
    // From here on run drops a last line without its newline and demands a done.
    recording_ = true;
  }
  return kPassed;
}

int ScriptDriver::frames(const Line& line) {
  auto n = line.args.size() == 1 ? parseScriptCount(line.args[0], kMaxFrames) : std::nullopt;
  if (!n)
    return broken(line, "frames needs a whole number of frames from 0 up to " + std::to_string(kMaxFrames) +
                            " (a day), as in \"frames 30\"");
  // Runs on the engine directly; a recorder writes these frames ahead of its next line. kMaxFrames
  // is 86400 seconds at 30 frames each and fits an int.
  engine_.runFrames(static_cast<int>(*n));
  return kPassed;
}

int ScriptDriver::wait(const Line& line) {
  auto ms = line.args.size() == 1 ? parseScriptNumber(line.args[0]) : std::nullopt;
  // Written so that a NaN fails too.
  if (!ms || !(*ms >= 0 && *ms <= static_cast<double>(kMaxWaitMs)))
    return broken(line, "wait needs a number of milliseconds from 0 up to " + std::to_string(kMaxWaitMs) +
                            " (a day), as in \"wait 500\"");
  // Goes through input_, not the engine, so that a recording writes it as a wait and does not
  // count its frames a second time.
  input_.advance(*ms);
  return kPassed;
}

int ScriptDriver::screenshot(const Line& line) {
  if (line.args.size() != 1) return broken(line, "screenshot needs one file name, as in \"screenshot shot.png\"");
  std::string file = line.args[0];
  // Quotes let a file name hold blanks. A token is never empty, so its first character can be
  // read.
  if (file[0] == '"') {
    auto v = Value::parseLiteral(file);
    if (!v || v->kind() != Value::Kind::Text) return broken(line, "bad file name " + file);
    file = v->asText();
  }
  std::string why;
  if (!writeStagePng(engine_.renderer(), engine_.stage(), file, &why)) return broken(line, why);
  return kPassed;
}

std::optional<ScriptExpr> ScriptDriver::expression(const Line& line, const std::string& text, int* status) {
  std::string error;
  auto e = ScriptExpr::parse(text, &error);
  // status is written only on failure, so callers start it at kPassed and return it when they get
  // nothing back.
  if (!e) *status = broken(line, error);
  return e;
}

int ScriptDriver::print(const Line& line) {
  if (line.args.size() != 1) return broken(line, "print needs one expression, as in \"print w1.d:x\"");
  int status = kPassed;
  auto e = expression(line, line.args[0], &status);
  if (!e) return status;
  auto r = e->evaluate(context());
  using S = ScriptExpr::Result::Status;
  if (r.status == S::Invalid) return broken(line, r.message);
  // Flushed at once: a pipe reading along sees it now, and nothing that ends the app later loses it.
  line.out << e->text() << " = " << (r.status == S::Ok ? r.value.format() : "(" + r.message + ")") << std::endl;
  return kPassed;
}

std::optional<ScriptDriver::Comparison> ScriptDriver::comparison(const Line& line, int* status) {
  // Reads args[0] to args[2] unchecked: expect and until make sure of the number of words before
  // they call.
  const auto& args = line.args;
  auto e = expression(line, args[0], status);
  if (!e) return std::nullopt;
  auto op = parseCompareOp(args[1]);
  if (!op) {
    *status = broken(line, "unknown comparison \"" + args[1] + "\" (comparisons: " + compareOpList() + ")");
    return std::nullopt;
  }
  auto expected = Value::parseLiteral(args[2]);
  if (!expected) {
    *status = broken(line, "the value " + args[2] + " is not a number, true, false, null or a \"quoted text\"");
    return std::nullopt;
  }
  return Comparison{*e, *op, *expected, args[2]};
}

int ScriptDriver::expect(const Line& line) {
  if (line.args.size() != 3)
    return broken(line, std::string("expect needs EXPR OP VALUE, as in \"expect w1.d:x == 10\" (OP: ") +
                            compareOpList() + "; write texts in double quotes)");
  int status = kPassed;
  auto c = comparison(line, &status);
  if (!c) return status;

  auto r = c->expr.evaluate(context());
  using S = ScriptExpr::Result::Status;
  if (r.status == S::Invalid) return broken(line, r.message);
  // The expected value as written: printing it back could round away what was meant.
  std::string wanted = std::string("expected ") + compareOpText(c->op) + " " + c->expectedText;
  // Something the state lacks at present is a failed check, kFailed, while an invalid expression
  // above is a script that cannot run, kBroken.
  if (r.status == S::Unavailable) {
    line.err << "FAIL line " << line.number << ": " << c->expr.text() << ": " << r.message << ", " << wanted << "\n";
    return kFailed;
  }
  std::string problem;
  auto holds = compareValues(r.value, c->op, c->expected, &problem);
  // holds has three outcomes: true, false, and no value when the two cannot be compared, in which
  // case problem says why and is added to the message.
  if (holds && *holds) return kPassed;
  line.err << "FAIL line " << line.number << ": " << c->expr.text() << " = " << r.value.format() << ", " << wanted
           << (holds ? "" : " (" + problem + ")") << "\n";
  return kFailed;
}

int ScriptDriver::until(const Line& line) {
  const auto& args = line.args;
  std::optional<long long> limit;
  // Any other number of words leaves limit empty, and so does a bad count, so both get the usage
  // message below.
  if (args.size() == 3) limit = kUntilFrames;
  if (args.size() == 4) limit = parseScriptCount(args[3], kMaxFrames);
  if (!limit)
    return broken(line, std::string("until needs EXPR OP VALUE and at most how many frames to wait, as in "
                                    "\"until :label == \\\"s1\\\" 300\" (OP: ") +
                            compareOpList() + "; without the frames it waits up to " + std::to_string(kUntilFrames) +
                            ")");
  int status = kPassed;
  auto c = comparison(line, &status);
  if (!c) return status;

  using S = ScriptExpr::Result::Status;
  // Tests before it runs a frame: with a limit of 3 it tests at frames 0, 1, 2 and 3 and runs
  // three frames in between. A limit of 0 tests once and runs none.
  for (long long frame = 0;; frame++) {
    auto r = c->expr.evaluate(context());
    if (r.status == S::Invalid) return broken(line, r.message);
    std::string problem;
    std::optional<bool> holds;
    // While the value is unavailable holds stays empty, so the wait goes on until the object
    // appears or the limit is reached.
    if (r.status == S::Ok) holds = compareValues(r.value, c->op, c->expected, &problem);
    if (holds && *holds) return kPassed;
    if (frame == *limit) {
      std::string wanted = std::string("expected ") + compareOpText(c->op) + " " + c->expectedText + " within " +
                           std::to_string(*limit) + " frames";
      line.err << "FAIL line " << line.number << ": " << c->expr.text()
               << (r.status == S::Ok ? " = " + r.value.format() : ": " + r.message) << ", " << wanted
               << (r.status == S::Ok && !holds ? " (" + problem + ")" : "") << "\n";
      return kFailed;
    }
    // One frame at a time, so the script goes on in the very frame in which the comparison first
    // held.
    engine_.runFrames(1);
  }
}

int runScriptFile(Engine& engine, std::shared_ptr<DisplayObject> root, const std::string& fileOrDash, std::ostream& out,
                  std::ostream& err, const std::function<void(Probes&)>& addProbes) {
  ScriptDriver driver(engine, std::move(root));
  // Added before the first line runs, so the script can read the caller's values from its start.
  if (addProbes) addProbes(driver.probes());
  if (fileOrDash == "-") return driver.run(std::cin, out, err);
  std::ifstream in(fileOrDash);
  if (!in) {
    err << "cannot read the script \"" << fileOrDash << "\": check the file name (or give - to read standard input)\n";
    return ScriptDriver::kBroken;
  }
  return driver.run(in, out, err);
}

}  // namespace engine
