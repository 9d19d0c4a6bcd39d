#pragma once

namespace engine {

class Engine;
class Probes;

// The engine's leftover counts, so that a script can check that a screen or a game visit left
// nothing running behind it: @engine.listeners (listeners held anywhere), @engine.enterFrame
// (objects hearing frames), @engine.timers (pending delays and timer ticks), @engine.tweens
// (tweens running), @engine.channels (sound channels alive), @engine.objects (display objects
// alive).
void addEngineProbes(Engine& engine, Probes& probes);

}  // namespace engine
