#pragma once
#include <cstdint>
#include <optional>
#include <random>

namespace app {

// A debug hook that makes the window slow on any machine: after some of the frames it runs, it
// sleeps as a slow drawing or a loaded machine would, so that the clock catches up several
// frames at once and input piles up meanwhile. Which frames, and for how long, follow a seed,
// so that a run under it can be played again. Read from TOYPHONE_DEBUG_SLOW_FRAMES=SEED; off
// when it is unset.
class WindowSlowFrames {
 public:
  static WindowSlowFrames fromEnvironment();

  // Called once each time the window's clock has run one frame or more.
  void afterFrames();

 private:
  std::optional<std::mt19937> random_;
};

}  // namespace app
