#pragma once
#include <memory>

#include "engine/Engine.h"

namespace bench {

// The app's settings table, the real art folder and the built sounds beside the benchmark
// binary, as the app finds them.
engine::EngineOptions phoneAssets();
// Registers every code class (app/ClassList.h), puts a new phone on the stage and returns it.
// Without ads no panel covers what is measured; with them the full-screen advert is drawn as
// in the window (no video adverts, so the full-screen one comes half a second after start).
std::shared_ptr<engine::DisplayObject> startPhone(engine::Engine& engine, bool ads = false);

}  // namespace bench
