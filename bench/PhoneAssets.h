#pragma once
#include <memory>

#include "engine/Engine.h"

namespace bench {

// The app's settings table, the real art folder and the built sounds beside the benchmark
// binary, as the app finds them.
engine::EngineOptions phoneAssets();
// Registers every code class (app/ClassList.h), puts a new phone on the stage and returns it;
// adverts are switched off so that no panel covers what is measured.
std::shared_ptr<engine::DisplayObject> startPhone(engine::Engine& engine);

}  // namespace bench
