#pragma once
#include "story/Level.h"

namespace story {

// Evening: the servant says the baby is coming soon.
class Level9_scr : public Level {
 public:
  Level9_scr(engine::Context& ctx, StoryState& state);
};

}  // namespace story
