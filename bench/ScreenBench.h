#pragma once
#include <functional>
#include <memory>
#include <string>

namespace engine {
class Engine;
}

namespace bench {

// A screen kept moving for a benchmark: its engine, brought to that screen, and the input the
// window would deliver before each frame. Set-up that fails throws std::runtime_error.
class Screen {
 public:
  virtual ~Screen() = default;
  virtual engine::Engine& engine() = 0;
  // Input before the next frame (a finger, a key), as the window delivers it; none by default.
  virtual void beforeFrame() {}
  // Whether the frame just run showed what the benchmark is named for (the dial turning, a
  // bubble on its way); frames that did not are run and drawn, but not counted.
  virtual bool showedIt() { return true; }
};

using MakeScreen = std::function<std::unique_ptr<Screen>()>;

struct ScreenCase {
  std::string name;  // BM_Home: the sizes are added, BM_Home/480x800
  MakeScreen make;
  bool turned = false;      // a game: the window turned to landscape of the same area
  bool besideHome = false;  // also reported as a ratio to the home frame at the same size
  int iterations = 0;       // fixed iterations per repetition when the screen's motion runs out; 0: automatic
};

// Registers the case at a 480 x 800 and a 1080 x 1920 window (800 x 480 and 1920 x 1080 turned).
// One iteration is the input before a frame, one engine frame and the window's drawing of it,
// timed by hand. Counters: x_floor (beside floorMillis at the same size) and, besideHome, x_home.
// With TOYPHONE_BENCH_ALONE set nothing else is measured in the process and rss_mb / hwm_mb
// (VmRSS, VmHWM at the end) are reported instead; TOYPHONE_BENCH_SHOTS=DIR writes each case's
// last frame to DIR/<name>.png once.
void registerScreen(const ScreenCase& c);

// The phone's home screen, its animations running: the reference of x_home.
std::unique_ptr<Screen> makeHomeScreen();

}  // namespace bench
