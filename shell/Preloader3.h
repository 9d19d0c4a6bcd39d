#pragma once
#include "engine/display/MovieClip.h"

namespace shell {

// The workout game's entry: as soon as it stands on the stage it takes itself out of its
// parent and lets the parent's timeline play on to the screen that creates the game. It shows
// nothing.
class Preloader3 : public engine::MovieClip {
 public:
  Preloader3();
};

}  // namespace shell
