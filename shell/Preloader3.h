#pragma once
#include "shell/PassThroughPreloader.h"

namespace shell {

// The workout game's entry: as soon as it stands on the stage it takes itself out of its parent
// and lets the parent's timeline play on to the screen that creates the game.
class Preloader3 : public PassThroughPreloader {
 public:
  explicit Preloader3(engine::Context& context)
      : PassThroughPreloader(context, "LoadWin3", engine::Event::ADDED_TO_STAGE) {}
};

}  // namespace shell
