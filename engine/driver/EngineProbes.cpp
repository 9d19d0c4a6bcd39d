#include "engine/driver/EngineProbes.h"

#include "engine/Engine.h"
#include "engine/display/DisplayObject.h"
#include "engine/driver/Probes.h"
#include "engine/raster/PictureCache.h"
#include "engine/sound/SoundMixer.h"

namespace engine {

void addEngineProbes(Engine& engine, Probes& probes) {
  Engine* e = &engine;
  probes.setProbe("engine.listeners", [] { return Value(EventDispatcher::liveListeners()); });
  probes.setProbe("engine.enterFrame", [e] { return Value(e->enterFrameBroadcast().size()); });
  probes.setProbe("engine.timers", [e] { return Value(e->pendingTasks()); });
  probes.setProbe("engine.tweens", [e] { return Value(e->tweens().activeCount()); });
  probes.setProbe("engine.channels", [e] { return Value(e->mixer().channelCount()); });
  probes.setProbe("engine.objects", [] { return Value(DisplayObject::liveObjects()); });
  probes.setProbe("engine.rasterBytes", [e] { return Value(e->pictures().cachedRasterBytes()); });
}

}  // namespace engine
