/*
 * Builds a mute button with a slide-out volume slider, and starts sounds under one master volume.
 * The constructor only loads the stored level; build() must follow before anything touches the
 * parts. Pointer moves across the control's border slide the slider in or out, while its level and
 * the button's clicks go to virtual methods of the derived class, which can use updateButton(),
 * applyTransforms() and storeVolume() to carry a change through.
 */
#include "toolkit/common/sound/SoundManagerCore.h"

#include <algorithm>
#include <stdexcept>

#include "engine/device/ClassRegistry.h"
#include "engine/device/LocalStore.h"
#include "engine/display/Shape.h"
#include "engine/events/MouseEvent.h"
#include "engine/sound/Sound.h"
#include "engine/time/Ease.h"
#include "engine/time/Tween.h"

namespace toolkit {

using engine::MouseEvent;

SoundManagerCore::SoundManagerCore(engine::Context& context, unsigned size, uint32_t light, uint32_t dark,
                                   unsigned round)
    : _btnSize(size), _light(light), _dark(dark), _round(round), ctx_(context) {
  const auto& data = ctx_.store().getLocal(_NAME_LSO, "/").data();
  // Both versions only ever store a level from 0 to 1; anything else is a damaged record.
  if (auto it = data.find("volume"); it != data.end() && it->is_number())
    _volume = std::clamp(it->get<double>(), 0.0, 1.0);
}

// Must run after the base constructor, because updateButton() calls pure virtual methods that only
// the derived class supplies. The slider must not be null.
void SoundManagerCore::build(std::shared_ptr<engine::MovieClip> skin, std::shared_ptr<SliderCore> slider) {
  const double s = _btnSize, len = _SCALE_VOLUME_CONTROL * s;
  graphics().beginFill(_dark, 1);
  graphics().drawRoundRect(0, 0, s, s, _round, _round);
  graphics().endFill();
  setButtonMode(true);
  setMouseChildren(true);
  // Over and out bubble up from every part; only a move across our own border counts.
  auto outside = [this](const MouseEvent& e) {
    // The object on the other side of the move; when there is none, the pointer counts as crossing
    // the border.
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
  // Spans the button's square too: with s at 40 it runs from -40 to 120 in the container, which is
  // 0 to 160 in the manager.
  _volumeControlContBg->graphics().drawRect(-s, 0, len + s, s);
  _volumeControlContBg->graphics().endFill();
  _volumeControlContBg->setVisible(false);
  _volumeControlCont->addChild(_volumeControlContBg);

  _volumeControl = std::move(slider);
  // The slider starts a full len to the left of the mask, which shows only 0 to len. setShare()
  // does not call back, so showing the loaded level does not count as a change by the user.
  _volumeControl->setX(-len);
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
  // Added last, so the button lies above the invisible background and gets the clicks.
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
  // Each row holds the rotation, then the container's origin in button sizes, which makes up for
  // the turn. For "left" with s at 40, turning 180 degrees about (0, 40) lays the strip over x
  // -120 to 0 and y 0 to 40.
  static const Placing table[] = {
      {"right", 0, 1, 0}, {"left", 180, 0, 1}, {"top", 270, 0, 0}, {"bottom", 90, 1, 1}};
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
  slideIn();
}

void SoundManagerCore::onPointerLeaves() {
  _volumeControlContBg->setVisible(false);
  // The product is unsigned, so negating it before the cast would wrap to a huge positive number;
  // for a size of 40 the result must be -120.
  const double hidden = -static_cast<double>(_SCALE_VOLUME_CONTROL * _btnSize);
  ctx_.tweens().to(_volumeControl, 0.4, {{engine::TweenProperty::X, hidden}}, {engine::ease::quadOut});
}

void SoundManagerCore::updateButton() {
  const bool on = isOn();
  if (skin_) {
    skin_->gotoAndStop(on ? 1 : 2);
    return;
  }
  auto& g = drawn_->graphics();
  // The old drawing must go first, or the red stroke would stay after the sound is switched on
  // again.
  g.clear();
  drawButtonBase(g);
  drawLoudspeaker(g, on);
}

void SoundManagerCore::drawLoudspeaker(engine::Graphics& g, bool on) const {
  const double s = _btnSize;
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

void SoundManagerCore::applyTransforms() {
  // Each channel was given a finished product, so this must follow a change of _volume: master 0.5
  // and factor 0.8 give 0.4. Entries without a channel are skipped.
  for (auto& [key, entry] : _arr)
    if (entry.sndChannel) entry.sndChannel->setSoundTransform({_volume * entry.initVolume, panOf(entry)});
}

void SoundManagerCore::storeVolume() {
  auto& record = ctx_.store().getLocal(_NAME_LSO, "/");
  record.data()["volume"] = _volume;
  record.flush();
}

std::shared_ptr<engine::Sound> SoundManagerCore::resolveSound(const std::string& name) const {
  auto sound = ctx_.classes().create<engine::Sound>(name);
  if (!sound) throw std::invalid_argument("MySoundManager: no sound asset is named \"" + name + "\"");
  return sound;
}

std::shared_ptr<engine::SoundChannel> SoundManagerCore::startSound(engine::Sound& sound, double startTime,
                                                                   int loops, double factor, double pan) {
  // The channel is not put in _arr here; the caller has to file it, or applyTransforms() will not
  // reach it.
  auto channel = sound.play(startTime, loops, {_volume * factor, pan});
  if (!channel) return nullptr;
  // The channel may outlive this manager (sounds play on after a game leaves the screen).
  // The listener stays with the channel, which completes once.
  channel
      ->addEventListener(engine::Event::SOUND_COMPLETE,
                         [weak = weak_from_this(), raw = channel.get()](engine::Event&) {
                           // The raw pointer serves only as an identity to compare, and once the
                           // manager is gone the lock fails and nothing happens.
                           if (auto self = weak.lock()) static_cast<SoundManagerCore*>(self.get())->onSoundComplete(raw);
                         })
      .detach();
  return channel;
}

void SoundManagerCore::onSoundComplete(engine::SoundChannel* channel) {
  // Entries are matched by channel, not by key; a channel without an entry removes nothing.
  std::erase_if(_arr, [channel](const auto& kv) { return kv.second.sndChannel.get() == channel; });
}

}  // namespace toolkit
