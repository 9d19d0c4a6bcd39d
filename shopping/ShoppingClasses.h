#pragma once

namespace engine {
class ClassRegistry;
}

namespace shopping {

// Registers the game's code classes by name, over the art's symbols of the same names.
void registerShoppingClasses(engine::ClassRegistry& registry);

}  // namespace shopping
