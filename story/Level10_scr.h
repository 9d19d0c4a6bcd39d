#pragma once
#include "story/Level.h"

namespace story {

// The first push: stroke the arrow down over the queen's tummy.
class Level10_scr : public Level {
 public:
  explicit Level10_scr(engine::Context& ctx);

 private:
  void push();
};

}  // namespace story
