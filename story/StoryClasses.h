#pragma once

namespace engine {
class ClassRegistry;
}

namespace story {

// Registers the game's code classes by name, over the art's symbols of the same names.
void registerStoryClasses(engine::ClassRegistry& registry);

}  // namespace story
