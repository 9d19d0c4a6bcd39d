#pragma once
#include "story/Level.h"

namespace story {

// A push, then the warm cup and the candle brought to the midwife, and the cup's sweet steam
// waved round the room.
class Level12_scr : public Level {
 public:
  Level12_scr(engine::Context& ctx, StoryState& state);

  std::shared_ptr<engine::MovieClip> cup, candle, smoke, steam;

 private:
  void push();
  void cupPut();
  void candlePut();
  void wave();
  bool secondPass_ = false;
  std::shared_ptr<engine::MovieClip> bar_;
};

}  // namespace story
