/*
 * Registers a factory under the name "Application3" that builds a shared Application3 from the
 * context it receives.
 */
#include "workout/WorkoutClasses.h"

#include "engine/device/ClassRegistry.h"
#include "workout/Application3.h"

namespace workout {

void registerWorkoutClasses(engine::ClassRegistry& registry) {
  registry.registerClass("Application3", [](engine::Context& c) { return std::make_shared<Application3>(c); });
}

}  // namespace workout
