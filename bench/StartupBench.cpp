// From exec to the first frame drawn, each start in a fresh process: toyphone-first-frame (built
// beside this binary) is spawned, and the time runs from just before the spawn to the moment it
// reports the frame drawn. Headless draws at the stage's 480 x 800; the window at 1080 draws the
// same start at a 1080 x 1920 surface through the letterbox. The files are in the page cache.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

std::filesystem::path firstFrameProgram() {
  std::error_code ec;
  return std::filesystem::read_symlink("/proc/self/exe", ec).parent_path() / "toyphone-first-frame";
}

struct Start {
  double ms = 0;           // exec to the first frame drawn
  double peakMegabytes = 0;
  bool ok = false;
};

Start startOnce(const std::vector<std::string>& args) {
  std::string program = firstFrameProgram().string();
  std::vector<char*> argv{program.data()};
  std::vector<std::string> copies = args;
  for (auto& a : copies) argv.push_back(a.data());
  argv.push_back(nullptr);
  int out[2];
  if (pipe(out) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  pid_t pid = 0;
  auto t0 = std::chrono::steady_clock::now();
  int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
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

void startCold(benchmark::State& state, std::vector<std::string> args) {
  double peak = 0;
  for (auto _ : state) {
    Start s = startOnce(args);
    if (!s.ok) {
      state.SkipWithError(("cannot run " + firstFrameProgram().string()).c_str());
      return;
    }
    state.SetIterationTime(s.ms / 1000);
    peak = s.peakMegabytes;
  }
  state.counters["hwm_mb"] = peak;
}

const bool registered = [] {
  for (auto [name, args] : {std::pair{"BM_StartCold/headless", std::vector<std::string>{}},
                            {"BM_StartCold/window1080x1920", std::vector<std::string>{"--size", "1080x1920"}}})
    benchmark::RegisterBenchmark(name, startCold, args)
        ->UseManualTime()
        ->Iterations(10)
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
  return true;
}();

}  // namespace
