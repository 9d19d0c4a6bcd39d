#pragma once
#include "story/Level.h"

namespace story {

// Seven gifts hidden in the hall.
class Level7_scr : public Level {
 public:
  Level7_scr(engine::Context& ctx, StoryState& state);
};

}  // namespace story
