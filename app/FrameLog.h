#pragma once
#include <chrono>
#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

namespace engine {
class DisplayObject;
class Engine;
}  // namespace engine

namespace app {

// One line per drawn frame, for finding the frames that take too long: the frame's number, the
// engine's work for it, the drawing of what changed, the presentation (0 where nothing is
// presented), the share of the window redrawn, the bytes of pictures rastered and held, and the
// screen shown. tools/frames reads it.
class FrameLog {
 public:
  struct Frame {
    int64_t number = 0;
    double engineMs = 0, drawMs = 0, presentMs = 0;
    double redrawn = 0;  // 0 to 1
    size_t rasterBytes = 0;
    std::string screen;
  };

  // Opens file for writing and writes its header line; ok() says whether it opened.
  explicit FrameLog(const std::string& file);
  bool ok() const { return static_cast<bool>(out_); }
  void write(const Frame& frame);

  // The screen's name for a frame: the controller's $screen field where it has one (a game
  // alone), else the root clip's current label (the phone's screens), else "-".
  static std::string screenOf(const engine::DisplayObject* root, const engine::DisplayObject* controller);

 private:
  std::ofstream out_;
};

// A stopwatch in milliseconds on the steady clock.
class Stopwatch {
 public:
  Stopwatch() : start_(std::chrono::steady_clock::now()) {}
  double lapMs() {
    auto now = std::chrono::steady_clock::now();
    double ms = std::chrono::duration<double, std::milli>(now - start_).count();
    start_ = now;
    return ms;
  }

 private:
  std::chrono::steady_clock::time_point start_;
};

}  // namespace app
