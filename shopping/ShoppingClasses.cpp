#include "shopping/ShoppingClasses.h"

#include "engine/device/ClassRegistry.h"

namespace shopping {

void registerShoppingClasses(engine::ClassRegistry& registry) {}

}  // namespace shopping
