/*
 * Turns an unbroken hold of Escape into a call to leave. A key press starts the hold and schedules
 * one check on the engine's clock; a key release, or the watch's second callback, ends the hold
 * and cancels that check.
 */
#include "app/ParentExit.h"

#include "engine/Engine.h"
#include "engine/recording/InputRecorder.h"

namespace app {

namespace {
int64_t nowMs(engine::Engine& engine) { return engine.clock().nowMicros() / 1000; }
}  // namespace

ParentExit::ParentExit(engine::Engine& engine, engine::InputRecorder& input, int holdMs, ParentGate gate,
                       std::function<void()> leave)
    : engine_(engine), input_(input), holdMs_(holdMs), gate_(std::move(gate)), leave_(std::move(leave)), hold_(holdMs) {
  input_.setKeyWatch({[this](unsigned code, bool down) { key(code, down); }, [this] { release(); }});
}

ParentExit::~ParentExit() {
  // Both watch callbacks and the scheduled task capture this, so neither may outlive the object.
  input_.setKeyWatch({});
  if (due_) engine_.scheduler().cancel(due_);
}

double ParentExit::heldShare() const { return hold_.share(engine_.clock().nowMicros() / 1000); }

void ParentExit::key(unsigned code, bool down) {
  if (code != kEscape) return;
  if (!down) return release();
  // A key's repeats while it is held are no new start.
  if (hold_.held()) return;
  hold_.press(nowMs(engine_));
  // The scheduler counts in microseconds: 3000 ms becomes 3,000,000. Widening before the
  // multiplication keeps a long hold from overflowing int.
  due_ = engine_.scheduler().scheduleAfter(static_cast<int64_t>(holdMs_) * 1000, [this] {
    // Cleared first, so that a release() during the gate does not cancel a task that has already
    // run.
    due_ = 0;
    check();
  });
}

void ParentExit::release() {
  hold_.release();
  if (due_) engine_.scheduler().cancel(due_);
  due_ = 0;
}

void ParentExit::check() {
  if (!hold_.due(nowMs(engine_))) return;
  if (gate_)
    gate_(leave_);
  else if (leave_)
    leave_();
}

}  // namespace app
