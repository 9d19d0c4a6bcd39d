#pragma once
#include "story/Level.h"

namespace story {

// A gift carried to the queen.
class Level8_scr : public Level {
 public:
  Level8_scr(engine::Context& ctx, StoryState& state);

  std::shared_ptr<engine::MovieClip> gift;
};

}  // namespace story
