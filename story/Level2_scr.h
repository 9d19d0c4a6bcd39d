#pragma once
#include "story/Level.h"

namespace story {

// The smoking cup: four phrases, eight things to find, the torch lit at the fire, then the cup.
class Level2_scr : public Level {
 public:
  Level2_scr(engine::Context& ctx, StoryState& state);

  std::shared_ptr<engine::MovieClip> cupAnim, torch, smoke;

 private:
  void phrase();
  void allFound();
  void waitCup();
  void torchLit();
  void cupLit();
};

}  // namespace story
