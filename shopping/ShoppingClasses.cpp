/*
 * Ties the name "Application1" to a factory that builds the game node with the given context.
 */
#include "shopping/ShoppingClasses.h"

#include "engine/device/ClassRegistry.h"
#include "shopping/Application1.h"

namespace shopping {

void registerShoppingClasses(engine::ClassRegistry& registry) {
  registry.registerClass("Application1", [](engine::Context& c) { return std::make_shared<Application1>(c); });
}

}  // namespace shopping
