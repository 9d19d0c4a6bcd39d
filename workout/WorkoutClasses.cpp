#include "workout/WorkoutClasses.h"

#include "engine/device/ClassRegistry.h"

namespace workout {

void registerWorkoutClasses(engine::ClassRegistry& registry) {}

}  // namespace workout
