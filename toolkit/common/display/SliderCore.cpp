#include "toolkit/common/display/SliderCore.h"

#include <algorithm>
#include <cmath>

#include "engine/Context.h"
#include "engine/display/Shape.h"
#include "engine/raster/Filters.h"
#include "engine/time/Ease.h"
#include "engine/time/Tween.h"
#include "toolkit/common/Eased.h"

namespace toolkit {

using engine::MouseEvent;
using engine::TweenProperty;

SliderCore::SliderCore(const SliderOptions& options, Callback func, unsigned width, unsigned height, uint32_t dark,
                       uint32_t light)
    : _func(std::move(func)) {
  const unsigned r = (height + 1) / 2;  // h / 2 rounded, halves up
  // A slider narrower than its own height has no track at all, rather than a huge one.
  _sliderWidth = width > 2 * r ? width - 2 * r : 0;
  const double L = _sliderWidth, h = height;

  graphics().beginFill(dark, 0.4);
  graphics().drawRect(0, 0, width, height);
  graphics().endFill();

  holder_ = std::make_shared<engine::Sprite>();
  holder_->setX(r);
  holder_->setY(r);
  addChild(holder_);

  // An invisible hit area across the whole height, so a click anywhere over the line counts.
  track_ = std::make_shared<engine::Sprite>();
  auto& tg = track_->graphics();
  tg.beginFill(light, 0);
  tg.drawRect(0, -h / 2, L, h);
  tg.endFill();
  tg.beginFill(light, 0.8);
  tg.drawRect(0, -2, L, _BANDWIDTH);
  tg.endFill();
  track_->setMouseChildren(false);
  track_->setButtonMode(true);
  holder_->addChild(track_);

  _band = std::make_shared<engine::Shape>();
  _band->graphics().beginFill(0xFF0000, options.bandAlpha);
  _band->graphics().drawRect(0, -2, L, _BANDWIDTH);
  _band->graphics().endFill();
  _band->setScaleX(0);
  track_->addChild(_band);

  _slider = std::make_shared<engine::Sprite>();
  auto& kg = _slider->graphics();
  const double radius = r / 2.0;
  kg.beginFill(light, 1);
  kg.drawCircle(0, 0, radius);
  kg.endFill();
  kg.beginGradientFill(engine::GradientType::Radial, {dark, dark}, {0.8, 1}, {0, 255},
                       engine::Matrix::createGradientBox(r, r, 0, -radius, -radius));
  kg.drawCircle(0, 0, radius);
  kg.endFill();
  engine::DropShadowFilter shadow;
  shadow.distance = 2;
  shadow.angle = 45;
  shadow.color = 0x000000;
  shadow.alpha = 0.6;
  shadow.blurX = shadow.blurY = 4;
  shadow.strength = 1;
  shadow.quality = 3;
  _slider->setFilters({shadow});
  _slider->setMouseChildren(false);
  _slider->setButtonMode(true);
  holder_->addChild(_slider);

  // The parts belong to this slider and die with it, so their listeners may use `this`.
  own_ += track_->addEventListener(MouseEvent::CLICK, [this](engine::Event& e) { onClick(e.as<MouseEvent>()); });
  own_ += _slider->addEventListener(MouseEvent::MOUSE_DOWN, [this](engine::Event&) { onSliderDown(); });
  own_ += _slider->addEventListener(MouseEvent::MOUSE_UP, [this](engine::Event&) { onSliderUp(); });
  own_ += _slider->addEventListener(MouseEvent::MOUSE_OUT, [this](engine::Event&) { onSliderUp(); });
}

double SliderCore::trim(double value) { return std::floor(value * 100 + 0.5) / 100; }

double SliderCore::roundShare(double value) {
  if (value < 0.01) return 0;
  if (value > 0.99) return 1;
  return trim(value);
}

void SliderCore::setShare(double value) {
  _share = roundShare(value);
  // The knob shows the share written now, not where an earlier click's glide was heading.
  if (engine::Context* ctx = context()) {
    ctx->tweens().killTweensOf(_slider.get());
    ctx->tweens().killTweensOf(_band.get());
  }
  _slider->setX(_sliderWidth * _share);
  _band->setScaleX(_share);
}

double SliderCore::knobShare() const { return _sliderWidth ? roundShare(_slider->x() / _sliderWidth) : 0; }

void SliderCore::changeShare(double value) {
  _share = value;
  if (_func) _func(value);
}

void SliderCore::onClick(const MouseEvent& e) {
  const double along = track_->globalToLocal({e.stageX(), e.stageY()}).x;
  const double whole = std::trunc(std::max(0.0, along));
  changeShare(_sliderWidth ? roundShare(whole / _sliderWidth) : 0);
  // The callback already has the share; the knob and the band glide there.
  const engine::TweenOptions linear = eased(engine::ease::linear);
  if (engine::Context* ctx = context()) {
    ctx->tweens().to(_slider, 0.2, {{TweenProperty::X, _sliderWidth * _share}}, linear);
    ctx->tweens().to(_band, 0.2, {{TweenProperty::ScaleX, _share}}, linear);
  }
}

void SliderCore::onSliderDown() {
  if (engine::Context* ctx = context()) ctx->tweens().killTweensOf(_slider.get());
  _slider->startDrag(false, engine::Rectangle{0, 0, static_cast<double>(_sliderWidth), 0});
  if (!moves_.connected())
    moves_ = addEventListener(MouseEvent::MOUSE_MOVE, [this](engine::Event&) { onMouseMoves(); });
}

void SliderCore::onMouseMoves() {
  changeShare(knobShare());
  _band->setScaleX(_share);
}

void SliderCore::onSliderUp() {
  if (!moves_.connected()) return;
  _slider->stopDrag();
  moves_.disconnect();
  // The move that carried the pointer off the knob also moved the knob; report where it stays.
  if (knobShare() != _share) onMouseMoves();
}

}  // namespace toolkit
