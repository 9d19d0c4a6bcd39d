// From exec to the first frame shown, each start in a fresh process, the time running from just
// before the spawn to the moment the process reports the frame. Headless: toyphone-first-frame
// (built beside this binary) draws the first frame at the stage's 480 x 800. The window: the
// toyphone program itself opens its real window, 1920 tall (1152 x 1920), on an X display of its
// own (Xvfb, with openbox managing it when installed, both started before the case and not
// timed), and reports the first frame presented (TOYPHONE_DEBUG_FIRST_FRAME); skipped when Xvfb
// is missing. The files are in the page cache. The start uses more than one core (the display
// connects while the engine loads): pin the benchmark to two or more (taskset -c 2,3).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

extern char** environ;

namespace {

std::filesystem::path besideMe(const std::string& relative) {
  std::error_code ec;
  return std::filesystem::read_symlink("/proc/self/exe", ec).parent_path() / relative;
}

struct Program {
  std::string path;
  std::vector<std::string> args;
  std::vector<std::string> env;  // NAME=VALUE added to this process's environment
};

pid_t spawnQuietly(const char* program, char* argv[], char** env) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  if (posix_spawnp(&pid, program, &actions, nullptr, argv, env) != 0) pid = 0;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

// An X server of the benchmark's own for the window's starts, with a window manager as a
// desktop has, stopped when the case ends.
class OwnDisplay {
 public:
  static constexpr const char* kName = ":95";
  OwnDisplay() {
    std::string xvfb = "Xvfb", display = kName, screen = "-screen", size = "0", depth = "1920x2048x24",
                nolisten = "-nolisten", tcp = "tcp";
    char* argv[] = {xvfb.data(),  display.data(),  screen.data(), size.data(),
                    depth.data(), nolisten.data(), tcp.data(),    nullptr};
    pid_ = spawnQuietly("Xvfb", argv, environ);
    // Up once its socket is there.
    for (int i = 0; pid_ && i < 100 && !std::filesystem::exists("/tmp/.X11-unix/X95"); ++i) usleep(50'000);
    if (!up()) return;
    std::string openbox = "openbox", displayVar = std::string("DISPLAY=") + kName;
    char* wmArgv[] = {openbox.data(), nullptr};
    std::vector<char*> env{displayVar.data()};
    for (char** e = environ; *e; ++e)
      if (std::string(*e).rfind("DISPLAY=", 0) != 0) env.push_back(*e);
    env.push_back(nullptr);
    wm_ = spawnQuietly("openbox", wmArgv, env.data());
    if (wm_) usleep(500'000);  // managing the screen before the first window maps
  }
  ~OwnDisplay() {
    for (pid_t p : {wm_, pid_}) {
      if (!p) continue;
      kill(p, SIGTERM);
      waitpid(p, nullptr, 0);
    }
  }
  bool up() const { return pid_ != 0 && std::filesystem::exists("/tmp/.X11-unix/X95"); }

 private:
  pid_t pid_ = 0;
  pid_t wm_ = 0;  // openbox, when installed
};

struct Start {
  double ms = 0;  // exec to the first frame drawn
  double peakMegabytes = 0;
  bool ok = false;
};

Start startOnce(const Program& p) {
  std::string program = p.path;
  std::vector<char*> argv{program.data()};
  std::vector<std::string> copies = p.args;
  for (auto& a : copies) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> envCopies = p.env;
  std::vector<char*> env;
  env.reserve(envCopies.size() + 1);
  for (auto& e : envCopies) env.push_back(e.data());
  for (char** e = environ; *e; ++e) env.push_back(*e);
  env.push_back(nullptr);
  int out[2];
  if (pipe(out) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  pid_t pid = 0;
  auto t0 = std::chrono::steady_clock::now();
  int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), env.data());
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  Start start;
  if (spawned == 0) {
    FILE* in = fdopen(out[0], "r");
    long long drawnNs = 0;
    long peakKb = 0;
    start.ok = std::fscanf(in, "%lld %ld", &drawnNs, &peakKb) == 2;
    std::fclose(in);
    int status = 0;
    waitpid(pid, &status, 0);
    start.ok = start.ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    start.ms = (drawnNs - std::chrono::nanoseconds(t0.time_since_epoch()).count()) / 1e6;
    start.peakMegabytes = peakKb / 1024.0;
  } else {
    close(out[0]);
  }
  return start;
}

void startCold(benchmark::State& state, const Program& program) {
  double peak = 0;
  for (auto _ : state) {
    Start s = startOnce(program);
    if (!s.ok) {
      state.SkipWithError(("cannot run " + program.path).c_str());
      return;
    }
    state.SetIterationTime(s.ms / 1000);
    peak = s.peakMegabytes;
  }
  state.counters["hwm_mb"] = peak;
}

void startWindowCold(benchmark::State& state) {
  OwnDisplay display;
  if (!display.up()) {
    state.SkipWithError("no Xvfb (apt-get install xvfb): the real window's start is not measured");
    return;
  }
  startCold(state, {besideMe("../app/toyphone").string(),
                    {"--windowed", "--nolockfile", "--mute", "--set", "view.height=1920"},
                    {std::string("DISPLAY=") + OwnDisplay::kName, "TOYPHONE_DEBUG_FIRST_FRAME=1"}});
}

const bool registered = [] {
  for (auto [name, run] : {std::pair<const char*, std::function<void(benchmark::State&)>>{
                               "BM_StartCold/headless",
                               [](benchmark::State& state) {
                                 startCold(state, {besideMe("toyphone-first-frame").string(), {}, {}});
                               }},
                           {"BM_StartCold/window1152x1920", startWindowCold}})
    benchmark::RegisterBenchmark(name, run)
        ->UseManualTime()
        ->Iterations(10)
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
  return true;
}();

}  // namespace
