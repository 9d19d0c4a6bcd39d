#pragma once
#include "story/Level.h"

namespace story {

// Picture pages: one Next press a page; the press on the last page goes on.
class Level5_scr : public Level {
 public:
  Level5_scr(engine::Context& ctx, StoryState& state);
};

}  // namespace story
