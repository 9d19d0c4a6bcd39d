#include "app/WindowSlowFrames.h"

#include <chrono>
#include <cstdlib>
#include <thread>

namespace app {

WindowSlowFrames WindowSlowFrames::fromEnvironment() {
  WindowSlowFrames slow;
  if (const char* seed = std::getenv("TOYPHONE_DEBUG_SLOW_FRAMES"); seed && *seed)
    slow.random_.emplace(static_cast<uint32_t>(std::strtoul(seed, nullptr, 10)));
  return slow;
}

void WindowSlowFrames::afterFrames() {
  if (!random_) return;
  // One time in four: from a little over a frame (two at once) to past the window's longest
  // step (100 ms), where the clock gives up catching up.
  if (std::uniform_int_distribution<int>(0, 3)(*random_) != 0) return;
  int ms = std::uniform_int_distribution<int>(20, 160)(*random_);
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

}  // namespace app
