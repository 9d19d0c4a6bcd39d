// toyphone-first-frame: the app's headless start, from nothing to its first frame drawn into a
// window-size surface, in a process of its own. It starts as `toyphone --headless` does (the
// settings, the engine on the art and the built sounds, every code class, the grown-ups' gate,
// the art checked against the classes, the phone on the stage), runs the first frame and draws
// it as the window would at --size WxH (the stage's own 480x800 unless given). Then it prints
// two numbers and ends without tearing anything down: the steady clock (CLOCK_MONOTONIC) in
// nanoseconds when the frame was drawn, and VmHWM in kilobytes.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <exception>
#include <fstream>
#include <iostream>
#include <string>

#include "app/ClassList.h"
#include "app/CommandLine.h"
#include "app/Settings.h"
#include "app/Startup.h"
#include "bench/WindowFrame.h"
#include "engine/Engine.h"
#include "engine/art/ArtLibrary.h"
#include "engine/display/Stage.h"
#include "promo/LinkGuard.h"
#include "shell/ShellClasses.h"

namespace {

long peakKilobytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  return 0;
}

int firstFrame(int width, int height) {
  app::CommandLine cmd;
  cmd.headless = true;
  std::filesystem::path data = app::dataRoot();
  engine::Config config = app::defaultSettings();
  std::string why;
  if (!app::loadConfiguration(cmd, data, config, &why)) {
    std::cerr << "toyphone-first-frame: " << why << "\n";
    return 2;
  }
  config.resolveRunDefaults(false);
  engine::Engine engine(app::engineOptions(cmd, std::move(config), data, false));
  app::applySettings(engine);
  app::registerAllClasses(engine.classes());
  auto gate = promo::guardLinks(engine.context());
  if (!engine.art().validate(engine.classes()).empty()) {
    std::cerr << "toyphone-first-frame: the art names classes that do not exist\n";
    return 1;
  }
  engine.stage().addChild(shell::createPhoneShell(engine.context()));
  bench::WindowFrame frame(engine, width > 0 ? width : int(engine.stage().stageWidth()),
                           height > 0 ? height : int(engine.stage().stageHeight()));
  frame.frame();
  auto drawn = std::chrono::steady_clock::now().time_since_epoch();
  std::printf("%lld %ld\n", static_cast<long long>(std::chrono::nanoseconds(drawn).count()), peakKilobytes());
  std::fflush(stdout);
  _exit(0);
}

}  // namespace

int main(int argc, char** argv) {
  int width = 0, height = 0;
  bool sized = argc == 3 && std::string(argv[1]) == "--size" && std::sscanf(argv[2], "%dx%d", &width, &height) == 2;
  if (argc != 1 && !sized) {
    std::cerr << "usage: toyphone-first-frame [--size WIDTHxHEIGHT]\n";
    return 2;
  }
  try {
    return firstFrame(width, height);
  } catch (const std::exception& e) {
    std::cerr << "toyphone-first-frame: " << e.what() << "\n";
    return 1;
  }
}
