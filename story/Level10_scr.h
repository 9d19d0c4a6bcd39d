#pragma once
#include "story/Level.h"

namespace story {

// The first push: stroke the arrow down over the queen's tummy.
class Level10_scr : public Level {
 public:
  Level10_scr(engine::Context& ctx, StoryState& state);

 private:
  void push();
};

}  // namespace story
