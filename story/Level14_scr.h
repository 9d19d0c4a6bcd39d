#pragma once
#include "story/Level.h"

namespace story {

// The celebration. Play again builds the procession anew; the same press then reaches the host.
class Level14_scr : public Level {
 public:
  Level14_scr(engine::Context& ctx, StoryState& state);

  std::shared_ptr<engine::MovieClip> hearts;
};

}  // namespace story
