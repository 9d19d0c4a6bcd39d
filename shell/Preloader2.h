#pragma once
#include "shell/PassThroughPreloader.h"

namespace shell {

// The shopping game's entry: added to a clip, it takes itself out at once and lets that clip's
// timeline play on to the screen that creates the game.
class Preloader2 : public PassThroughPreloader {
 public:
  explicit Preloader2(engine::Context& context)
      : PassThroughPreloader(context, "PreloaderScreen", engine::Event::ADDED) {}
};

}  // namespace shell
