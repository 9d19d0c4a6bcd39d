#pragma once
#include "engine/Context.h"
#include "engine/display/MovieClip.h"

namespace shell {

// A chat's message column (ChatColumn1, 2, 3): the three extra reply bubbles share one art, so
// the column sends its w1, w11, w12 to its own chat's frames of it and hides them until the
// chat reveals them.
class ChatColumn : public engine::MovieClip {
 public:
  ChatColumn(engine::Context& context, int chat);
};

}  // namespace shell
