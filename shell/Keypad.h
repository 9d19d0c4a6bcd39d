#pragma once
#include "engine/Context.h"
#include "engine/display/MovieClip.h"

namespace shell {

// The dialer's keypad (nk): its two buttons share one art with two looks, so it shows the call
// button b13 at frame 1 and the cancel button b14 at frame 2.
class Keypad : public engine::MovieClip {
 public:
  explicit Keypad(engine::Context& context);
};

}  // namespace shell
