#include "engine/driver/ScriptDriver.h"

#include <cctype>
#include <cmath>
#include <fstream>
#include <iostream>

#include "engine/Engine.h"
#include "engine/driver/EngineProbes.h"
#include "engine/device/Device.h"
#include "engine/display/Stage.h"
#include "engine/render/StagePng.h"
#include "engine/sound/SoundMixer.h"

namespace engine {

namespace {

constexpr const char* kCommands =
    "frames, wait, down, up, move, click, keydown, keyup, key, deactivate, activate, screenshot, print, expect";

std::string joined(const std::vector<std::string>& words) {
  std::string s;
  for (const auto& w : words) s += (s.empty() ? "" : " ") + w;
  return s;
}

// Splits a line at blanks; a token that starts with a double quote runs to the closing quote
// (a backslash escapes the next character) and keeps its quotes for Value::parseLiteral.
std::optional<std::vector<std::string>> tokenize(const std::string& line, std::string* error) {
  std::vector<std::string> tokens;
  size_t i = 0;
  while (true) {
    while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) i++;
    if (i == line.size()) return tokens;
    size_t start = i;
    if (line[i] == '"') {
      i++;
      while (i < line.size() && line[i] != '"') i += line[i] == '\\' ? 2 : 1;
      if (i >= line.size()) {
        *error = "a text is not closed: end it with a double quote";
        return std::nullopt;
      }
      i++;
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

std::optional<double> parseNumber(const std::string& text) {
  auto v = Value::parseLiteral(text);
  if (!v || v->kind() != Value::Kind::Number) return std::nullopt;
  return v->asNumber();
}

// A whole number from 0 up to max.
std::optional<long long> count(const std::string& text, long long max) {
  auto n = parseNumber(text);
  if (!n || *n < 0 || *n > static_cast<double>(max) || std::floor(*n) != *n) return std::nullopt;
  return static_cast<long long>(*n);
}

}  // namespace

ScriptDriver::ScriptDriver(Engine& engine, std::shared_ptr<DisplayObject> root)
    : engine_(engine), root_(std::move(root)) {
  Engine* e = &engine_;
  probes_.setProbe("sound.playing", [e] { return Value(joined(e->mixer().playingNames())); });
  probes_.setProbe("sound.started", [e] { return Value(joined(e->mixer().startedNames())); });
  probes_.setProbe("sound.volume", [e] { return Value(e->mixer().volume()); });
  probes_.setProbe("opened", [e] { return Value(joined(e->device().openedUrls())); });
  probes_.setProbe("pointer.visible", [e] { return Value(e->stage().isPointerVisible()); });
  probes_.setProbe("ads.fullscreen", [] { return Value(0); });
  probes_.setProbe("ads.video", [] { return Value(0); });
  addEngineProbes(engine_, probes_);
}

int ScriptDriver::run(std::istream& script, std::ostream& out, std::ostream& err) {
  std::string text;
  int number = 0;
  // Lines are read as they run, so a script piped in can be written as it goes.
  while (std::getline(script, text)) {
    number++;
    size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos || text[first] == '#') continue;
    int status;
    try {
      status = runLine(text, number, out, err);
    } catch (const std::exception& ex) {
      err << "line " << number << ": \"" << text.substr(first) << "\" stopped with an error: " << ex.what() << "\n";
      status = kBroken;
    }
    if (status != kPassed) return status;
  }
  return kPassed;
}

int ScriptDriver::broken(const Line& line, const std::string& message) {
  line.err << "line " << line.number << ": " << message << "\n";
  return kBroken;
}

int ScriptDriver::runLine(const std::string& text, int number, std::ostream& out, std::ostream& err) {
  std::string error;
  auto tokens = tokenize(text, &error);
  Line line{number, {}, out, err};
  if (!tokens) return broken(line, error);
  std::string command = (*tokens)[0];
  line.args.assign(tokens->begin() + 1, tokens->end());
  const auto& args = line.args;

  if (command == "frames") {
    auto n = args.size() == 1 ? count(args[0], 1000000000) : std::nullopt;
    if (!n) return broken(line, "frames needs a whole number of frames, as in \"frames 30\"");
    engine_.runFrames(static_cast<int>(*n));
    return kPassed;
  }
  if (command == "wait") {
    auto ms = args.size() == 1 ? parseNumber(args[0]) : std::nullopt;
    if (!ms || *ms < 0) return broken(line, "wait needs a number of milliseconds, 0 or more, as in \"wait 500\"");
    engine_.advance(*ms);
    return kPassed;
  }
  if (command == "down" || command == "up" || command == "move" || command == "click") return pointer(line, command);
  if (command == "keydown" || command == "keyup" || command == "key") return key(line, command);
  if (command == "deactivate" || command == "activate") {
    if (!args.empty()) return broken(line, command + " takes nothing after it");
    if (command == "deactivate")
      engine_.device().deactivate();
    else
      engine_.device().activate();
    return kPassed;
  }
  if (command == "screenshot") return screenshot(line);
  if (command == "print") return print(line);
  if (command == "expect") return expect(line);
  return broken(line, "unknown command \"" + command + "\" (commands: " + kCommands + ")");
}

int ScriptDriver::pointer(const Line& line, const std::string& command) {
  const auto& args = line.args;
  Point at;
  if (args.size() == 2) {
    auto x = parseNumber(args[0]), y = parseNumber(args[1]);
    if (!x || !y) return broken(line, command + " at a point needs two numbers, as in \"" + command + " 240 400\"");
    at = {*x, *y};
  } else if (args.size() == 1) {
    if (args[0].find(':') != std::string::npos)
      return broken(line, command + " goes to an object: write its PATH without a property, as in \"" + command +
                              " w1.d\"");
    std::string error;
    auto path = ScriptPath::parse(args[0], &error);
    if (!path) return broken(line, error);
    auto target = resolvePath(*path, context());
    if (!target) return broken(line, "no object at \"" + args[0] + "\" to " + command + " on");
    at = pointFor(*target);
  } else {
    return broken(line, command + " needs a point \"X Y\" or a PATH, as in \"" + command + " 240 400\" or \"" +
                            command + " w1.d\"");
  }
  Stage& stage = engine_.stage();
  if (command == "down" || command == "click") stage.pointerDown(at.x, at.y);
  if (command == "up" || command == "click") stage.pointerUp(at.x, at.y);
  if (command == "move") stage.pointerMove(at.x, at.y);
  return kPassed;
}

Point ScriptDriver::pointFor(DisplayObject& target) {
  Stage& stage = engine_.stage();
  Rectangle b = target.getBounds(&stage);
  auto reaches = [&](Point p) {
    for (DisplayObject* o = stage.hitTarget(p.x, p.y); o; o = o->parent())
      if (o == &target) return true;
    return false;
  };
  Point centre{b.x + b.width / 2, b.y + b.height / 2};
  if (reaches(centre)) return centre;
  // Only points on the stage can be touched; each raster point is the middle of a 2x2 cell.
  Rectangle area = b.intersection({0, 0, stage.stageWidth(), stage.stageHeight()});
  double dx = std::min(1.0, area.width / 2), dy = std::min(1.0, area.height / 2);
  for (double y = area.y + dy; y < area.bottom(); y += 2)
    for (double x = area.x + dx; x < area.right(); x += 2)
      if (reaches({x, y})) return {x, y};
  return centre;
}

int ScriptDriver::key(const Line& line, const std::string& command) {
  auto code = line.args.size() == 1 ? count(line.args[0], 0xFFFFFFFFLL) : std::nullopt;
  if (!code) return broken(line, command + " needs a key code, as in \"" + command + " 37\" (left arrow)");
  Stage& stage = engine_.stage();
  if (command == "keydown" || command == "key") stage.keyDown(static_cast<unsigned>(*code));
  if (command == "keyup" || command == "key") stage.keyUp(static_cast<unsigned>(*code));
  return kPassed;
}

int ScriptDriver::screenshot(const Line& line) {
  if (line.args.size() != 1) return broken(line, "screenshot needs one file name, as in \"screenshot shot.png\"");
  std::string file = line.args[0];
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
  line.out << e->text() << " = " << (r.status == S::Ok ? r.value.format() : "(" + r.message + ")") << "\n";
  return kPassed;
}

int ScriptDriver::expect(const Line& line) {
  const auto& args = line.args;
  if (args.size() != 3)
    return broken(line, std::string("expect needs EXPR OP VALUE, as in \"expect w1.d:x == 10\" (OP: ") +
                            compareOpList() + "; write texts in double quotes)");
  int status = kPassed;
  auto e = expression(line, args[0], &status);
  if (!e) return status;
  auto op = parseCompareOp(args[1]);
  if (!op) return broken(line, "unknown comparison \"" + args[1] + "\" (comparisons: " + compareOpList() + ")");
  auto expected = Value::parseLiteral(args[2]);
  if (!expected)
    return broken(line, "the value " + args[2] + " is not a number, true, false, null or a \"quoted text\"");

  auto r = e->evaluate(context());
  using S = ScriptExpr::Result::Status;
  if (r.status == S::Invalid) return broken(line, r.message);
  // The expected value as written: printing it back could round away what was meant.
  std::string wanted = std::string("expected ") + compareOpText(*op) + " " + args[2];
  if (r.status == S::Unavailable) {
    line.err << "FAIL line " << line.number << ": " << e->text() << ": " << r.message << ", " << wanted << "\n";
    return kFailed;
  }
  std::string problem;
  auto holds = compareValues(r.value, *op, *expected, &problem);
  if (holds && *holds) return kPassed;
  line.err << "FAIL line " << line.number << ": " << e->text() << " = " << r.value.format() << ", " << wanted
           << (holds ? "" : " (" + problem + ")") << "\n";
  return kFailed;
}

int runScriptFile(Engine& engine, std::shared_ptr<DisplayObject> root, const std::string& fileOrDash,
                  std::ostream& out, std::ostream& err, const std::function<void(Probes&)>& addProbes) {
  ScriptDriver driver(engine, std::move(root));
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
