#pragma once

namespace engine {
class ClassRegistry;
}

namespace workout {

// Registers the game's code classes by name, over the art's symbols of the same names.
void registerWorkoutClasses(engine::ClassRegistry& registry);

}  // namespace workout
