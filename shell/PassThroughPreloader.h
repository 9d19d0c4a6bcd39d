#pragma once
#include <string>

#include "engine/Context.h"
#include "engine/display/MovieClip.h"

namespace shell {

// A game's entry that only passes the phone through its opening screens: when the event comes
// (its addition to a clip, or its arrival on the stage), it takes itself out of its parent at
// once and lets the parent's timeline play on to the screen that creates the game. It shows
// nothing.
class PassThroughPreloader : public engine::MovieClip {
 protected:
  PassThroughPreloader(engine::Context& context, const std::string& symbol, const char* when);

 private:
  engine::ConnectionSet own_;
};

}  // namespace shell
