/*
 * Lets the registry build a Goodbye by name, a new one at each call of the maker.
 */
#include "parent/ParentClasses.h"

#include <memory>

#include "engine/device/ClassRegistry.h"
#include "parent/Goodbye.h"

namespace parent {

void registerParentClasses(engine::ClassRegistry& registry) {
  registry.registerClass("Goodbye", [](engine::Context& c) { return std::make_shared<Goodbye>(c); });
}

}  // namespace parent
