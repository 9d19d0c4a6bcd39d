#pragma once
#include "story/Level.h"

namespace story {

// The queen speaks: two presses show her two further phrases, then Next.
class Level6_scr : public Level {
 public:
  Level6_scr(engine::Context& ctx, StoryState& state);
};

}  // namespace story
