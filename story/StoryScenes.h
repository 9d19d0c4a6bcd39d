#pragma once
#include <vector>

#include "story/Game.h"

namespace story {

// The fourteen scene classes, in story order.
std::vector<Game::SceneClass> sceneClasses();

}  // namespace story
