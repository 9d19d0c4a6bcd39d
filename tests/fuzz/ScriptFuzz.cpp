// The script driver on arbitrary text, run against a bare engine (no art, no sound) whose root
// holds a small tree of named sprites, so paths, expressions, probes, pointer targets and
// gestures all resolve against something. The start-up header reader sees the same text.
// Scripts whose lines would run more than kFrameBudget display frames in all (counting repeats)
// are skipped, as are screenshots (they write files the script names): the fuzzer looks for
// faults, not for long runs.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/driver/ScriptDriver.h"
#include "engine/driver/ScriptHeader.h"

namespace {

constexpr double kFrameBudget = 20000;

std::vector<std::string> words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// The most display frames the script could run: every number on a line that moves time taken
// as frames (a wait's milliseconds as 30 a second), times the counts of the repeats around it.
// Not a number or out of range: infinite.
double frameCost(const std::string& text) {
  std::istringstream in(text);
  std::vector<double> repeats{1};
  double total = 0;
  for (std::string line; std::getline(in, line);) {
    auto w = words(line);
    if (w.empty() || w[0][0] == '#') continue;
    if (w[0] == "screenshot") return INFINITY;
    if (w[0] == "end") {
      if (repeats.size() > 1) repeats.pop_back();
      continue;
    }
    double most = w[0] == "until" ? 900 : w[0] == "rub" ? 60 : w[0] == "drag" ? 10 : 1;
    for (size_t i = 1; i < w.size(); i++) {
      char* end = nullptr;
      double n = std::strtod(w[i].c_str(), &end);
      if (end != w[i].c_str() && !(std::fabs(n) < 1e9)) return INFINITY;
      if (end != w[i].c_str()) most = std::max(most, std::fabs(n) / (w[0] == "wait" ? 33 : 1));
    }
    if (w[0] == "repeat") {
      repeats.push_back(repeats.back() * most);
      continue;
    }
    total += repeats.back() * most;
    if (!(total <= kFrameBudget)) return INFINITY;
  }
  return total;
}

std::shared_ptr<engine::Sprite> sprite(const std::string& name, double x, double y) {
  auto s = std::make_shared<engine::Sprite>();
  s->setName(name);
  s->setX(x);
  s->setY(y);
  s->graphics().beginFill(0xff8040);
  s->graphics().drawRect(0, 0, 40, 30);
  return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  {
    std::istringstream in(text);
    engine::ScriptHeader::read(in);
  }
  if (!(frameCost(text) <= kFrameBudget)) return 0;

  engine::Engine engine;
  auto root = sprite("root", 10, 10);
  auto w1 = sprite("w1", 50, 100);
  w1->addChild(sprite("d", 5, 5));
  root->addChild(w1);
  auto hidden = sprite("close_btn", 200, 300);
  hidden->setVisible(false);
  root->addChild(hidden);
  root->addChild(sprite("close_btn", 300, 500));
  engine.stage().addChild(root);

  engine::ScriptDriver driver(engine, root);
  std::istringstream script(text);
  std::ostringstream out, err;
  driver.run(script, out, err);
  return 0;
}
