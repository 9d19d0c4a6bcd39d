#pragma once

namespace engine {
class ClassRegistry;
}

namespace app {

// Registers the code classes of every subsystem over the art's symbols of their names, in one
// order: the promotion, then the phone, then each game. Call it once the art's symbols are
// registered (the engine does that on construction); ArtLibrary::validate then finds every
// placed name. The app, the tests on the real art and the benchmarks all register through it.
void registerAllClasses(engine::ClassRegistry& registry);

}  // namespace app
