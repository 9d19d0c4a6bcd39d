#pragma once
#include "story/Level.h"

namespace story {

// The massage: a kind hand strokes round the tummy, one way and then the other.
class Level11_scr : public Level {
 public:
  Level11_scr(engine::Context& ctx, StoryState& state);

 private:
  void massage();
  bool secondPass_ = false;
  std::shared_ptr<engine::MovieClip> hand_, bar_;
};

}  // namespace story
