#pragma once

namespace engine {
class ClassRegistry;
}

namespace parent {

// Registers the parent's corner's classes made by name: the friends' goodbye card ("Goodbye").
// The goodnight screen and the grown-ups' button are made by the corner itself, with the run's
// gate.
void registerParentClasses(engine::ClassRegistry& registry);

}  // namespace parent
