#include "app/WindowDisplay.h"

#include <SDL.h>

#include "app/QuietStderr.h"

namespace app {

WindowDisplay::WindowDisplay()
    : connecting_([this] {
        // Wayland's and X's own failed probes print to standard error: the window says why in
        // one line of its own when no display answers.
        QuietStderr quiet;
        started_ = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
        // SDL's error is the thread's own: read it here.
        if (!started_) error_ = SDL_GetError();
        // SDL keeps per-thread data (its error text) that only its own threads free at their end.
        SDL_TLSCleanup();
      }) {}

WindowDisplay::~WindowDisplay() {
  if (connecting_.joinable()) connecting_.join();
  if (started_ && !handedOver_) SDL_Quit();
}

bool WindowDisplay::wait(std::string* error) {
  if (connecting_.joinable()) connecting_.join();
  handedOver_ = true;
  if (!started_ && error) *error = error_;
  return started_;
}

}  // namespace app
