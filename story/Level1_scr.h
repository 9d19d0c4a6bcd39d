#pragma once
#include "story/Level.h"

namespace story {

// The procession: the palanquin comes in to a fanfare; Next shows when it has arrived.
class Level1_scr : public Level {
 public:
  Level1_scr(engine::Context& ctx, StoryState& state);

 private:
  void watch();
  bool fanfare_ = false;
};

}  // namespace story
