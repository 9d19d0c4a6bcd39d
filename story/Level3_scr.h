#pragma once
#include "story/Level.h"

namespace story {

// The steam: the smoking cup is carried round and round over the mark until steam fills the
// garden. A press on the cup while it flies home picks it up again: carrying wins.
class Level3_scr : public Level {
 public:
  Level3_scr(engine::Context& ctx, StoryState& state);

  std::shared_ptr<engine::MovieClip> cup, steam, smoke;
  int returnX = 15, returnY = 350;

 private:
  void press();
  void release();
  void carry();
  void fly();
  void counted();
  bool carrying_ = false;
};

}  // namespace story
