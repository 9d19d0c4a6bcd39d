#pragma once
#include <memory>

#include "engine/display/DisplayObject.h"

namespace engine {
class Context;
}

namespace demo {

// A 480 × 800 portrait screen with the toolkit's controls to see and try by hand: a sound
// manager opening in each of the four orientations (shopping and workout versions), a volume
// slider, a blinking button and a sparkle burst over a star, repeated every two seconds.
std::shared_ptr<engine::DisplayObject> makeToolkitDemo(engine::Context& context);

}  // namespace demo
