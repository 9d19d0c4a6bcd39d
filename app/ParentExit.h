#pragma once
#include <cstdint>
#include <functional>

#include "app/HoldToLeave.h"
#include "engine/time/Scheduler.h"

namespace engine {
class Engine;
class InputRecorder;
}  // namespace engine

namespace app {

// Asks a grown-up to confirm, and calls leave once they have: the gate's ask.
using ParentGate = std::function<void(std::function<void()> leave)>;

// The parent's way out of a run that ignores quits (a kiosk, --noquit): Escape held down,
// unbroken, for holdMs, then the gate (or at once without one). The hold is heard through the
// input recorder, before the stage (so an advert that keeps keys from the stage does not stop
// it), and timed on the engine's clock, so that a recording of the session replays it frame
// for frame. Letting go of Escape or losing the focus starts the count again.
class ParentExit {
 public:
  // The stage's key code of Escape.
  static constexpr unsigned kEscape = 27;

  ParentExit(engine::Engine& engine, engine::InputRecorder& input, int holdMs, ParentGate gate,
             std::function<void()> leave);
  ~ParentExit();
  // How far the parent's hold has come now, 0 (no hold) to 1 (the gate is due): what the ring
  // that fills while Escape is held shows.
  double heldShare() const;

  ParentExit(const ParentExit&) = delete;
  ParentExit& operator=(const ParentExit&) = delete;

 private:
  void key(unsigned code, bool down);
  void release();
  void check();

  engine::Engine& engine_;
  engine::InputRecorder& input_;
  int holdMs_;
  ParentGate gate_;
  std::function<void()> leave_;
  HoldToLeave hold_;
  engine::TaskId due_ = 0;  // the check at the end of the hold, while it is pending
};

}  // namespace app
