#include "toolkit/ru3/sound/MySoundManager.h"

#include "engine/time/Ease.h"
#include "engine/time/Tween.h"
#include "toolkit/ru3/display/MySlider.h"

namespace ru3::tolvanek {

MySoundManager::MySoundManager(engine::Context& context, std::shared_ptr<engine::MovieClip> skin, unsigned size, uint32_t light,
                               uint32_t dark, unsigned corner)
    : SoundManagerCore(context, size, light, dark, corner) {
  // A stored level changes only the volume: the button starts on, with 1 to come back to.
  build(std::move(skin), std::make_shared<MySlider>([this](double v) { _changeVolume(v); },
                                                    _SCALE_VOLUME_CONTROL * size, size, dark, light));
}

void MySoundManager::_changeVolume(double value) {
  _volume = value;
  if (value == 0) {
    _runing = false;
  } else {
    _prevVolumeVal = value;
    _runing = true;
  }
  switchSound();
  storeVolume();
}

void MySoundManager::onClickButton() {
  _runing = !_runing;
  switchSound();  // not stored: the record keeps the slider's last level
}

void MySoundManager::switchSound() {
  _volume = _runing ? _prevVolumeVal : 0;
  _volumeControl->setShare(_volume);
  applyTransforms();
  updateButton();
}

void MySoundManager::drawButtonBase(engine::Graphics& g) const {
  // Clear, only to make the whole square clickable: the manager's dark square shows through.
  const double s = _btnSize;
  g.beginFill(_dark, 0);
  g.drawRoundRect(0, 0, s, s, _round, _round);
  g.endFill();
}

void MySoundManager::slideIn() {
  ctx_.tweens().to(_volumeControl, 0.2, {{engine::TweenProperty::X, 0}}, {engine::ease::quadIn});
}

std::optional<std::string> MySoundManager::addSound(const std::string& name, double startTime, int loops,
                                                    double volume) {
  auto sound = resolveSound(name);
  auto channel = startSound(*sound, startTime, loops, volume, _pan);
  if (!channel) return std::nullopt;
  // A name started again replaces the entry; the earlier playback sounds on, out of our reach.
  _arr[name] = toolkit::SoundEntry{channel, name, volume, 0};
  return name;
}

}  // namespace ru3::tolvanek
