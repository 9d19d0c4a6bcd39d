/*
 * Slider moves and button clicks both go through _changeVolume, which clamps and stores the level,
 * then brings the slider, the sounds and the button in line with it. addSound enters each started
 * playback in _arr under a new id, so one asset can sound several times at once.
 */
#include "toolkit/ru/sound/MySoundManager.h"

#include <algorithm>
#include <cmath>

#include "engine/display/Stage.h"
#include "engine/time/Tween.h"
#include "toolkit/ru/display/MySlider.h"

namespace ru::tolvanek {

MySoundManager::MySoundManager(engine::Context& context, std::shared_ptr<engine::MovieClip> skin, unsigned size, uint32_t light,
                               uint32_t dark, unsigned corner)
    : SoundManagerCore(context, size, light, dark, corner) {
  // The slider is our child for good, so its callback may use `this`.
  build(std::move(skin), std::make_shared<MySlider>([this](double v) { _changeVolume(v); },
                                                    _SCALE_VOLUME_CONTROL * size, size, dark, light));
}

void MySoundManager::_changeVolume(double value) {
  _volume = std::clamp(value, 0.0, 1.0);
  storeVolume();
  _volumeControl->setShare(_volume);
  applyTransforms();
  updateButton();
}

// The level before muting is not remembered: from 0.3 one click gives 0 and the next gives 1.
void MySoundManager::onClickButton() { _changeVolume(_volume > 0 ? 0 : 1); }

void MySoundManager::drawButtonBase(engine::Graphics& g) const {
  const double s = _btnSize;
  g.beginFill(_light, 1);
  g.drawRoundRect(0, 0, s, s, _round, _round);
  g.endFill();
  // The dark colour is half clear in the middle, so the light base drawn first shines through
  // there.
  g.beginGradientFill(engine::GradientType::Radial, {_dark, _dark}, {0.5, 1}, {0, 255},
                      engine::Matrix::createGradientBox(s, s, 0, 0, 0), engine::SpreadMethod::Pad);
  g.drawRoundRect(0, 0, s, s, _round, _round);
  g.endFill();
}

void MySoundManager::slideIn() {
  // At once, and a glide back out that is still under way must not carry it off again.
  ctx_.tweens().killTweensOf(_volumeControl.get());
  _volumeControl->setX(0);
}

std::optional<std::string> MySoundManager::addSound(const std::string& name, double startTime, int loops,
                                                    double volume, double pan) {
  volume = std::clamp(volume, 0.0, 1.0);
  pan = std::clamp(pan, -1.0, 1.0);
  auto sound = resolveSound(name);
  // Joins the time to a random whole number, so sounds started at the same moment can still be
  // told apart; a draw of 0.5 gives 2147483648.
  std::string id = "sound_" + std::to_string(ctx_.getTimer()) + "_" +
                   std::to_string(static_cast<uint64_t>(std::floor(ctx_.random() * 4294967295.0 + 0.5)));
  auto channel = startSound(*sound, startTime, loops, volume, pan);
  if (!channel) return std::nullopt;
  _arr[id] = toolkit::SoundEntry{channel, name, volume, pan};
  return id;
}

// Maps the stage's width onto -1..1 and holds positions beyond an edge at that edge. On a 480-wide
// stage half is 240, so x = 360 gives 360 / 240 - 1 = 0.5.
double MySoundManager::panFromStage(double x) const {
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

}  // namespace ru::tolvanek
