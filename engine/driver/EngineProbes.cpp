#include "engine/driver/EngineProbes.h"

#include "engine/Engine.h"
#include "engine/display/DisplayObject.h"
#include "engine/inspect/Probes.h"
#include "engine/raster/PictureCache.h"
#include "engine/sound/SoundMixer.h"
#include "engine/sound/VoicePlayer.h"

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
  // The line a voice says now (null when none), every line said so far (space-separated, in
  // order, repeats included), and the gain the other sounds are ducked to (1: not ducked).
  probes.setProbe("voice.speaking", [e] {
    const std::string& id = e->voices().speaking();
    return id.empty() ? Value() : Value(id);
  });
  probes.setProbe("voice.spoken", [e] {
    std::string all;
    for (const auto& id : e->voices().spoken()) all += (all.empty() ? "" : " ") + id;
    return Value(all);
  });
  probes.setProbe("voice.duck", [e] { return Value(e->mixer().duckGain()); });
}

}  // namespace engine
