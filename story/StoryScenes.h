#pragma once
#include <memory>
#include <vector>

#include "engine/Context.h"
#include "engine/display/DisplayObject.h"
#include "story/StoryState.h"

namespace story {

// The fourteen scene classes, in story order.
std::vector<SceneClass> sceneClasses();
// The background symbol each of them is built on, in the same order.
const std::vector<const char*>& sceneBackgrounds();
// Tells the stage of scene id's background, which will stand under host (on the stage): its
// pictures are rasterized before the scene is built. Its backdrop is left out: the scene draws
// it once into a bitmap as it is built (orvane::Main::rasterize_fnc), not at the stage's scale.
void announceScene(engine::Context& ctx, const std::shared_ptr<engine::DisplayObject>& host, int id);

}  // namespace story
