#pragma once
#include "engine/display/MovieClip.h"

namespace shell {

// The shopping game's entry: added to a clip, it takes itself out at once and lets that clip's
// timeline play on to the screen that creates the game. It shows nothing.
class Preloader2 : public engine::MovieClip {
 public:
  Preloader2();
};

}  // namespace shell
