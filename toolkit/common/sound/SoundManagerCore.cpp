#include "toolkit/common/sound/SoundManagerCore.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/device/ClassRegistry.h"
#include "engine/device/LocalStore.h"
#include "engine/display/Shape.h"
#include "engine/display/Stage.h"
#include "engine/events/MouseEvent.h"
#include "engine/sound/Sound.h"
#include "engine/time/Ease.h"
#include "engine/time/Tween.h"
#include "toolkit/common/Eased.h"

namespace toolkit {

using engine::MouseEvent;

SoundManagerCore::SoundManagerCore(const SoundManagerOptions& options, engine::Context& context,
                                   std::shared_ptr<engine::MovieClip> skin, unsigned size, uint32_t light,
                                   uint32_t dark, unsigned corner)
    : options_(options), ctx_(context), _btnSize(size), _light(light), _dark(dark), _round(corner) {
  const auto& data = ctx_.store().getLocal(_NAME_LSO, "/").data();
  // Both managers only ever store a level from 0 to 1; anything else is a damaged record.
  if (auto it = data.find("volume"); it != data.end() && it->is_number())
    _volume = std::clamp(it->get<double>(), 0.0, 1.0);
  build(std::move(skin));
}

void SoundManagerCore::build(std::shared_ptr<engine::MovieClip> skin) {
  const double s = _btnSize, len = _SCALE_VOLUME_CONTROL * s;
  graphics().beginFill(_dark, 1);
  graphics().drawRoundRect(0, 0, s, s, _round, _round);
  graphics().endFill();
  setButtonMode(true);
  setMouseChildren(true);
  // Over and out bubble up from every part; only a move across our own border counts.
  auto outside = [this](const MouseEvent& e) {
    auto* other = dynamic_cast<engine::DisplayObject*>(e.relatedObject());
    return !other || !contains(other);
  };
  own_ += addEventListener(MouseEvent::MOUSE_OVER, [this, outside](engine::Event& e) {
    if (outside(e.as<MouseEvent>())) onPointerEnters();
  });
  own_ += addEventListener(MouseEvent::MOUSE_OUT, [this, outside](engine::Event& e) {
    if (outside(e.as<MouseEvent>())) onPointerLeaves();
  });

  _volumeControlCont = std::make_shared<engine::Sprite>();
  _volumeControlCont->setX(s);
  addChild(_volumeControlCont);

  // Invisible but solid while shown: it keeps the pointer "over" on its way along the slider.
  _volumeControlContBg = std::make_shared<engine::Sprite>();
  _volumeControlContBg->graphics().beginFill(_dark, 0);
  _volumeControlContBg->graphics().drawRect(-s, 0, len + s, s);
  _volumeControlContBg->graphics().endFill();
  _volumeControlContBg->setVisible(false);
  _volumeControlCont->addChild(_volumeControlContBg);

  // The slider is our child for good, so its callback may use `this`.
  _volumeControl = std::make_shared<SliderCore>(
      options_.slider, [this](double v) { _changeVolume(v); }, _SCALE_VOLUME_CONTROL * _btnSize, _btnSize, _dark,
      _light);
  _volumeControl->setX(-len);
  // Pulled in, the slider is hidden too: its edge meets the mask's, and at a window's scale
  // that is not whole a column of its pixels would show beside the button.
  _volumeControl->setVisible(false);
  _volumeControl->setShare(_volume);
  _volumeControlCont->addChild(_volumeControl);

  auto mask = std::make_shared<engine::Shape>();
  mask->graphics().beginFill(_light, 1);
  mask->graphics().drawRect(0, 0, len, s);
  mask->graphics().endFill();
  _volumeControlCont->addChild(mask);
  _volumeControl->setMask(mask);

  _skinFlag = skin != nullptr;
  if (_skinFlag) {
    skin_ = std::move(skin);
    _btn = skin_;
  } else {
    drawn_ = std::make_shared<engine::Sprite>();
    _btn = drawn_;
  }
  updateButton();
  addChild(_btn);
  // The button is our child for good, so its listener may use `this`.
  own_ += _btn->addEventListener(MouseEvent::CLICK, [this](engine::Event&) { onClickButton(); });
}

void SoundManagerCore::setOrientationSlider(const std::string& value) {
  const double s = _btnSize;
  struct Placing {
    const char* name;
    double rotation, x, y;
  };
  static const Placing table[] = {{"right", 0, 1, 0}, {"left", 180, 0, 1}, {"top", 270, 0, 0}, {"bottom", 90, 1, 1}};
  const Placing* p = &table[0];
  for (const auto& t : table)
    if (value == t.name) p = &t;
  _orientationSlider = p->name;
  _volumeControlCont->setRotation(0);
  _volumeControlCont->setX(0);
  _volumeControlCont->setY(0);
  _volumeControlCont->setRotation(p->rotation);
  _volumeControlCont->setX(p->x * s);
  _volumeControlCont->setY(p->y * s);
}

void SoundManagerCore::onPointerEnters() {
  _volumeControlContBg->setVisible(true);
  _volumeControl->setVisible(true);
  if (options_.slideInSeconds > 0) {
    ctx_.tweens().to(_volumeControl, options_.slideInSeconds, {{engine::TweenProperty::X, 0}},
                     eased(engine::ease::quadIn));
    return;
  }
  // At once, and a glide back out that is still under way must not carry it off again.
  ctx_.tweens().killTweensOf(_volumeControl.get());
  _volumeControl->setX(0);
}

void SoundManagerCore::onPointerLeaves() {
  _volumeControlContBg->setVisible(false);
  const double hidden = -static_cast<double>(_SCALE_VOLUME_CONTROL * _btnSize);
  engine::TweenOptions out = eased(engine::ease::quadOut);
  // The slider is our child for good, so the callback may use `this`.
  out.onComplete = [this] { _volumeControl->setVisible(false); };
  ctx_.tweens().to(_volumeControl, 0.4, {{engine::TweenProperty::X, hidden}}, out);
}

void SoundManagerCore::updateButton() {
  const bool on = isOn();
  if (skin_) {
    skin_->gotoAndStop(on ? 1 : 2);
    return;
  }
  auto& g = drawn_->graphics();
  g.clear();
  drawButton(g, on);
}

void SoundManagerCore::drawButton(engine::Graphics& g, bool on) const {
  const double s = _btnSize;
  if (options_.look == ButtonLook::Lit) {
    g.beginFill(_light, 1);
    g.drawRoundRect(0, 0, s, s, _round, _round);
    g.endFill();
    g.beginGradientFill(engine::GradientType::Radial, {_dark, _dark}, {0.5, 1}, {0, 255},
                        engine::Matrix::createGradientBox(s, s, 0, 0, 0), engine::SpreadMethod::Pad);
  } else {
    g.beginFill(_dark, 0);
  }
  g.drawRoundRect(0, 0, s, s, _round, _round);
  g.endFill();
  g.lineStyle();
  g.beginFill(_light, 1);
  g.moveTo(s / 5, 2 * s / 5);
  g.lineTo(2 * s / 5, 2 * s / 5);
  g.lineTo(3 * s / 5, s / 5);
  g.lineTo(3 * s / 5, 4 * s / 5);
  g.lineTo(2 * s / 5, 3 * s / 5);
  g.lineTo(s / 5, 3 * s / 5);
  g.lineTo(s / 5, 2 * s / 5);
  g.endFill();
  g.beginFill(_light, 1);
  g.moveTo(7 * s / 10, 2 * s / 5);
  g.lineTo(7 * s / 10, 3 * s / 5);
  g.curveTo(9 * s / 10, s / 2, 7 * s / 10, 2 * s / 5);
  g.endFill();
  if (on) return;
  g.lineStyle(s / 10, 0xFF0000, 1, engine::CapsStyle::Square, engine::JointStyle::Bevel, 1);
  g.moveTo(7 * s / 10, 3 * s / 10);
  g.lineTo(3 * s / 10, 7 * s / 10);
  g.lineStyle();
}

bool SoundManagerCore::isOn() const { return options_.button == MuteButton::ZeroOrFull ? _volume > 0 : _runing; }

void SoundManagerCore::_changeVolume(double value) {
  _volume = options_.clamp ? std::clamp(value, 0.0, 1.0) : value;
  if (options_.button == MuteButton::BackToLastLevel) {
    _runing = _volume != 0;
    if (_runing) _prevVolumeVal = _volume;
  }
  storeVolume();
  showVolume();
}

void SoundManagerCore::onClickButton() {
  if (options_.button == MuteButton::ZeroOrFull) {
    _changeVolume(_volume > 0 ? 0 : 1);
    return;
  }
  _runing = !_runing;
  _volume = _runing ? _prevVolumeVal : 0;
  showVolume();  // not stored: the record keeps the slider's last level
}

void SoundManagerCore::showVolume() {
  _volumeControl->setShare(_volume);
  applyTransforms();
  updateButton();
}

void SoundManagerCore::applyTransforms() {
  for (auto& [key, entry] : _arr) {
    const double pan = options_.pan == PanFrom::EachSound ? entry.initPan : _pan;
    if (entry.sndChannel) entry.sndChannel->setSoundTransform({_volume * entry.initVolume, pan});
  }
}

void SoundManagerCore::storeVolume() {
  auto& record = ctx_.store().getLocal(_NAME_LSO, "/");
  record.data()["volume"] = _volume;
  record.flush();
}

std::string SoundManagerCore::newId() const {
  const auto n = static_cast<uint64_t>(std::floor(ctx_.random() * 4294967295.0 + 0.5));
  return "sound_" + std::to_string(ctx_.getTimer()) + "_" + std::to_string(n);
}

std::optional<std::string> SoundManagerCore::startSound(const std::string& name, double startTime, int loops,
                                                        double volume, double pan) {
  if (options_.clamp) {
    volume = std::clamp(volume, 0.0, 1.0);
    pan = std::clamp(pan, -1.0, 1.0);
  }
  if (options_.pan == PanFrom::Manager) pan = _pan;
  auto sound = ctx_.classes().create<engine::Sound>(name);
  if (!sound) throw std::invalid_argument("MySoundManager: no sound asset is named \"" + name + "\"");
  std::string key = options_.key == SoundKey::EachStart ? newId() : name;
  auto channel = sound->play(startTime, loops, {_volume * volume, pan});
  if (!channel) return std::nullopt;
  // The channel may outlive this manager (sounds play on after a game leaves the screen).
  // The listener stays with the channel, which completes once.
  channel
      ->addEventListener(engine::Event::SOUND_COMPLETE,
                         [weak = weak_from_this(), raw = channel.get()](engine::Event&) {
                           if (auto self = weak.lock())
                             static_cast<SoundManagerCore*>(self.get())->onSoundComplete(raw);
                         })
      .detach();
  // Under SoundKey::AssetName a name started again replaces its entry.
  _arr[key] = SoundEntry{channel, name, volume, pan};
  return key;
}

double SoundManagerCore::stagePan(double x) const {
  const engine::Stage* st = stage();
  if (!st) return 0;
  auto roundHalfUp = [](double v) { return std::floor(v + 0.5); };
  const double w = roundHalfUp(st->stageWidth());
  const double half = roundHalfUp(w / 2);
  const double xi = roundHalfUp(x);
  if (xi < 0) return -1;
  if (xi > w) return 1;
  return half > 0 ? xi / half - 1 : 0;
}

void SoundManagerCore::onSoundComplete(engine::SoundChannel* channel) {
  // Entries are matched by channel, not by key; a channel without an entry removes nothing.
  std::erase_if(_arr, [channel](const auto& kv) { return kv.second.sndChannel.get() == channel; });
}

}  // namespace toolkit
