#pragma once
#include "story/Level.h"

namespace story {

// Gifts for the queen, the priest's blessing, and the palanquin that carries her off.
class Level4_scr : public Level {
 public:
  Level4_scr(engine::Context& ctx, StoryState& state);

  std::shared_ptr<engine::MovieClip> palanqAnim;

 private:
  void ankPut();
  void statuePut();
  void blessed();
  void leave();
  void watch();
};

}  // namespace story
