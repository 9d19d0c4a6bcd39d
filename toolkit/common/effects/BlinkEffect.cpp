/*
 * Runs a pulse as a chain of half-cycles. begin() plays the first dimming at once, then each timer
 * tick calls _update(), which flips _bright and starts one tween. A press on the target or the
 * last counted blink leads to end(), which plays a closing brightening and lets go of timer and
 * listeners. BlinkEffect sets up the shared State and passes its calls on to it.
 */
#include "toolkit/common/effects/BlinkEffect.h"

#include "engine/Context.h"
#include "engine/events/MouseEvent.h"
#include "engine/time/Ease.h"
#include "engine/time/Timer.h"
#include "engine/time/Tween.h"
#include "toolkit/common/Eased.h"

namespace toolkit {

using engine::TweenProperty;

class BlinkEffect::State : public std::enable_shared_from_this<State> {
 public:
  std::weak_ptr<engine::DisplayObject> _displayObject;
  uint32_t _limitCounter;
  double _speed, _minAlpha, _maxAlpha, _minScale, _maxScale;
  double _minScaleX = 1, _maxScaleX = 1, _minScaleY = 1, _maxScaleY = 1;
  // Direction of the next half-cycle: true makes the next _update() dim, false makes it brighten.
  bool _bright = false;
  // A new timer for each blinking run, held by its pending tick alone: it holds the effect
  // while it blinks, and nothing is left behind when the run ends or the engine goes.
  std::weak_ptr<engine::Timer> _timer;
  uint32_t _counter = 0;
  engine::Connection press_, tick_;

  void stopTimer() {
    if (auto t = _timer.lock()) t->stop();
  }

  void begin() {
    auto target = _displayObject.lock();
    if (!target || !target->context()) return;
    dropListeners();
    stopTimer();
    // Seconds to milliseconds: a _speed of 0.5 ticks every 500 ms, just as long as the tween in
    // _update().
    auto timer = target->context()->timer(_speed * 1000);
    _timer = timer;
    // Both listeners hold the effect: it lives while it blinks.
    press_ = target->addEventListener(engine::MouseEvent::MOUSE_DOWN,
                                      [self = shared_from_this()](engine::Event&) { self->end(); });
    tick_ = timer->addEventListener(engine::TimerEvent::TIMER,
                                    [self = shared_from_this()](engine::Event&) { self->_update(); });
    timer->start();
    _counter = 0;
    _bright = true;
    _update();
  }

  void end() {
    _bright = false;
    dropPress();
    _update();  // with _bright at no: back to full alpha and base scale
    stopTimer();
    dropTick();
  }

  // One half-cycle: dim and grow, or brighten and shrink back and count a blink.
  void _update() {
    auto target = _displayObject.lock();
    if (!target || !target->context()) {
      stopTimer();
      dropListeners();
      return;
    }
    const bool dim = _bright;
    _bright = !_bright;
    engine::TweenValues from = {{TweenProperty::Alpha, dim ? _maxAlpha : _minAlpha}};
    engine::TweenValues to = {{TweenProperty::Alpha, dim ? _minAlpha : _maxAlpha}};
    // A _maxScale of exactly 1 leaves scale out of the tween, whatever _minScale is.
    if (_maxScale != 1) {
      from.push_back({TweenProperty::ScaleX, dim ? _minScaleX : _maxScaleX});
      from.push_back({TweenProperty::ScaleY, dim ? _minScaleY : _maxScaleY});
      to.push_back({TweenProperty::ScaleX, dim ? _maxScaleX : _minScaleX});
      to.push_back({TweenProperty::ScaleY, dim ? _maxScaleY : _minScaleY});
    }
    const auto ease = dim ? engine::ease::quintIn : engine::ease::quintOut;
    target->context()->tweens().fromTo(target, _speed, from, to, eased(ease));
    if (dim) return;
    _counter++;
    // With a limit of 3 and a _speed of 0.5, the third brightening starts 2.5 s after begin() and
    // calls end(). The _update() inside end() raises the count to 4, past the limit, so the
    // nesting stops there.
    if (_counter == _limitCounter) end();
  }

  void dropPress() { press_.disconnect(); }
  void dropTick() { tick_.disconnect(); }
  void dropListeners() {
    dropPress();
    dropTick();
  }
};

BlinkEffect::BlinkEffect(const std::shared_ptr<engine::DisplayObject>& target, uint32_t limit, bool startNow,
                         double halfCycle, double minAlpha, double maxAlpha, double minScale, double maxScale)
    : state_(std::make_shared<State>()) {
  State& s = *state_;
  s._displayObject = target;
  s._limitCounter = limit;
  s._speed = halfCycle;
  s._minAlpha = minAlpha;
  s._maxAlpha = maxAlpha;
  s._minScale = minScale;
  s._maxScale = maxScale;
  if (target) {
    // Relative to the scale found now, per axis: a scaleX of 2 with maxScale 1.1 peaks at 2.2.
    s._minScaleX = target->scaleX() * minScale;
    s._maxScaleX = target->scaleX() * maxScale;
    s._minScaleY = target->scaleY() * minScale;
    s._maxScaleY = target->scaleY() * maxScale;
  }
  s.end();
  if (startNow) s.begin();
}

void BlinkEffect::begin() { state_->begin(); }

void BlinkEffect::end() { state_->end(); }

bool BlinkEffect::blinking() const {
  auto t = state_->_timer.lock();
  return t && t->running();
}

std::shared_ptr<engine::DisplayObject> BlinkEffect::displayObject() const { return state_->_displayObject.lock(); }

void BlinkEffect::setDisplayObject(const std::shared_ptr<engine::DisplayObject>& target) {
  // Must come before the swap, because _update() acts on whatever _displayObject holds. The
  // begin() below starts even an idle effect, unless the new target is null or has no context.
  state_->end();
  state_->_displayObject = target;
  state_->begin();
}

}  // namespace toolkit
