#pragma once
#include <memory>

#include "engine/display/MovieClip.h"
#include "engine/events/Connection.h"
#include "story/orvane/SndPersisting.h"

namespace story {

// The story's entry: shows its second frame (the sand backdrop) and holds the game, which it
// hands what of the sound outlives a visit.
class Preloader1 : public engine::MovieClip {
 public:
  Preloader1(engine::Context& ctx, std::shared_ptr<orvane::SndPersisting> persisting);

 private:
  engine::ConnectionSet own_;
};

}  // namespace story
