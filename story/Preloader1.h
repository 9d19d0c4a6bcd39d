#pragma once
#include "engine/display/MovieClip.h"
#include "engine/events/Connection.h"

namespace story {

// The story's entry: shows its second frame (the sand backdrop) and holds the game.
class Preloader1 : public engine::MovieClip {
 public:
  explicit Preloader1(engine::Context& ctx);

 private:
  engine::ConnectionSet own_;
};

}  // namespace story
