/*
 * Turns a long press into one call of onHeld_. A press notes the time on the engine's clock and
 * starts a chain of ticks; a tick works out the share of the hold done, redraws the ring and books
 * the next tick, until the share reaches 1 or letGo breaks the chain. pressedAtMs_ is -1 whenever
 * no press is being timed.
 */
#include "parent/HoldButton.h"

#include <cmath>

#include "engine/art/ArtLibrary.h"
#include "engine/device/ClassRegistry.h"
#include "engine/display/Stage.h"
#include "engine/events/MouseEvent.h"
#include "engine/time/Clock.h"
#include "engine/time/Scheduler.h"

namespace parent {

namespace {
constexpr double kRadius = 31;
constexpr int64_t kTickMs = 33;
}  // namespace

HoldButton::HoldButton(engine::Context& context, std::function<void()> onHeld)
    : ctx_(context), onHeld_(std::move(onHeld)) {
  adoptContext(&context);
  setName("grownups");
  if (auto face = ctx_.classes().create<engine::DisplayObject>("GrownUpsButton")) addChild(face);
  ring_ = std::make_shared<engine::Shape>();
  ring_->setMouseEnabled(false);
  addChild(ring_);
  setButtonMode(true);
  own_ += addEventListener(engine::MouseEvent::MOUSE_DOWN, this, &HoldButton::press);
  own_ += addEventListener(engine::MouseEvent::ROLL_OUT, this, &HoldButton::letGo);
}

HoldButton::~HoldButton() = default;

// Measured from the clock, not by counting ticks, so a late tick doesn't lengthen the hold: 500 ms
// after the press gives 0.25.
double HoldButton::progress() const {
  if (pressedAtMs_ < 0) return 0;
  int64_t held = ctx_.clock().nowMicros() / 1000 - pressedAtMs_;
  return std::min(1.0, static_cast<double>(held) / kHoldMs);
}

void HoldButton::press(engine::Event&) {
  pressedAtMs_ = ctx_.clock().nowMicros() / 1000;
  // A release anywhere ends the hold, not only over the button.
  if (auto* s = stage()) stageUp_ = s->addEventListener(engine::MouseEvent::MOUSE_UP, this, &HoldButton::letGo);
  tick();
}

void HoldButton::letGo(engine::Event&) {
  pressedAtMs_ = -1;
  stageUp_ = {};
  ticking_ = {};
  drawRing(0);
}

void HoldButton::tick() {
  double done = progress();
  drawRing(done);
  if (done < 1) {
    ticking_ = ctx_.scheduler().after(kTickMs * 1000, [this] { tick(); });
    return;
  }
  // All is reset before the callback, which so finds the button idle and ready for another press.
  pressedAtMs_ = -1;
  stageUp_ = {};
  ticking_ = {};
  drawRing(0);
  if (onHeld_) onHeld_();
}

// The arc starts at the top and is drawn as short chords, more as it grows: 0.5 takes 24.
void HoldButton::drawRing(double fraction) {
  auto& g = ring_->graphics();
  g.clear();
  if (fraction <= 0) return;
  g.lineStyle(6, 0x9B6BD3, 1, engine::CapsStyle::Round);
  const double start = -M_PI / 2;
  int steps = std::max(2, static_cast<int>(fraction * 48));
  for (int i = 0; i <= steps; ++i) {
    double a = start + fraction * 2 * M_PI * i / steps;
    double x = kRadius * std::cos(a), y = kRadius * std::sin(a);
    if (i == 0)
      g.moveTo(x, y);
    else
      g.lineTo(x, y);
  }
}

}  // namespace parent
