#pragma once
#include "engine/Context.h"
#include "engine/display/MovieClip.h"

namespace shell {

// A friend's typing dots in a chat header: still on frame 1; played from frame 2, the dots hop
// and loop back to frame 2 (never to the still frame) until code stops them at frame 1.
class TypingDots : public engine::MovieClip {
 public:
  explicit TypingDots(engine::Context& context);
};

}  // namespace shell
