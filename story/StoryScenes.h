#pragma once
#include <vector>

#include "story/StoryState.h"

namespace story {

// The fourteen scene classes, in story order.
std::vector<SceneClass> sceneClasses();
// The background symbol each of them is built on, in the same order.
const std::vector<const char*>& sceneBackgrounds();

}  // namespace story
