#pragma once

namespace app {

// While it lives, what the process writes to standard error goes nowhere: for third-party
// libraries (ALSA, Wayland) that print their own failed probes while SDL looks for a device.
// The app says what matters in one line of its own after. Only for short single-threaded
// stretches at start, since it covers every thread's writes.
class QuietStderr {
 public:
  QuietStderr();
  ~QuietStderr();
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_ = -1;
};

}  // namespace app
