#pragma once
#include <vector>

#include "story/StoryState.h"

namespace story {

// The fourteen scene classes, in story order.
std::vector<SceneClass> sceneClasses();

}  // namespace story
