#pragma once
#include <cstdint>

namespace engine {

// The one virtual clock. Everything that moves with time (frames, timers, tweens, sound) reads it;
// only the platform layer (the window's main loop) decides how fast it advances.
class Clock {
 public:
  // Time since the engine started, in microseconds.
  int64_t nowMicros() const { return now_; }
  // Time since the engine started, in milliseconds.
  double nowMs() const { return static_cast<double>(now_) / 1000.0; }
  // Whole milliseconds since the engine started (what Context::getTimer reports).
  int getTimer() const { return static_cast<int>(now_ / 1000); }

  // Moves the clock to t; it never goes backwards.
  void setMicros(int64_t t) {
    if (t > now_) now_ = t;
  }

 private:
  int64_t now_ = 0;
};

inline int64_t msToMicros(double ms) { return static_cast<int64_t>(ms * 1000.0 + (ms >= 0 ? 0.5 : -0.5)); }

}  // namespace engine
