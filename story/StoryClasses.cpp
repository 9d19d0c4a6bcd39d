#include "story/StoryClasses.h"

#include "engine/device/ClassRegistry.h"

namespace story {

void registerStoryClasses(engine::ClassRegistry& registry) {}

}  // namespace story
