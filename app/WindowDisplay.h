#pragma once
#include <string>
#include <thread>

namespace app {

// Connects SDL to the display (its video and events) on a thread of its own, so that the X
// connection and SDL's probes are made while the engine loads its art; the window waits for it
// as it opens. Made before any other SDL call; once waited for, SDL stays started for the window
// (which ends it with SDL_Quit); never waited for, it ends SDL itself. While it connects,
// standard error goes nowhere (QuietStderr): what the app says meanwhile still reaches its log.
class WindowDisplay {
 public:
  WindowDisplay();
  ~WindowDisplay();
  WindowDisplay(const WindowDisplay&) = delete;
  WindowDisplay& operator=(const WindowDisplay&) = delete;

  // Waits for the connection: true once SDL's video is started, else false with SDL's error.
  bool wait(std::string* error);

 private:
  std::thread connecting_;
  bool started_ = false;
  bool handedOver_ = false;
  std::string error_;
};

}  // namespace app
