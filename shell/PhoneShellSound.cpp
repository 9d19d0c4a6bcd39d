// The phone's own sound: the background loop, effects by asset name, the mute button and the
// M key, silence on the game screens, and the app's lifecycle.
#include <climits>

#include "engine/device/ClassRegistry.h"
#include "engine/device/Config.h"
#include "engine/device/Device.h"
#include "engine/display/Stage.h"
#include "engine/events/MouseEvent.h"
#include "engine/sound/Sound.h"
#include "engine/sound/SoundChannel.h"
#include "engine/sound/SoundMixer.h"
#include "engine/sound/VoicePlayer.h"
#include "shell/PhoneShell.h"

namespace shell {

namespace {
// The loop plays "forever": the largest loop count there is.
constexpr int kForever = INT_MAX;

void stopChannel(const std::shared_ptr<engine::SoundChannel>& c) {
  if (c) c->stop();
}

// The parent's levels, each on top of a sound's own volume.
engine::SoundTransform music(const engine::Context& ctx) { return {ctx.settings().getDouble("sound.music_volume"), 0}; }
double effects(const engine::Context& ctx) { return ctx.settings().getDouble("sound.effects_volume"); }

// Every start begins the music from its beginning.
std::shared_ptr<engine::SoundChannel> startLoop(const std::shared_ptr<engine::Sound>& loop,
                                                const engine::Context& ctx) {
  return loop ? loop->play(0, kForever, music(ctx)) : nullptr;
}
}  // namespace

void PhoneShell::sSound1() {
  if (!pauseSound) {
    bgChannel = startLoop(bgSndObj, ctx_);
  } else if (auto mute = clip("mute_btn")) {
    mute->gotoAndStop(2);
  }
}

void PhoneShell::playSound(const std::string& name, double volume) {
  if (pauseSound) return;
  auto sound = ctx_.classes().create<engine::Sound>(name);
  if (!sound) return;
  // Effects overlap; only the newest is remembered (and stopped by muting).
  subSoundChannel = sound->play(0, 0, engine::SoundTransform{volume * effects(ctx_), 0});
}

void PhoneShell::muteSound(engine::Event&) { muteFunction(); }

void PhoneShell::muteFunction() {
  auto mute = clip("mute_btn");
  if (!mute) return;
  if (mute->currentFrame() == 1) {
    mute->gotoAndStop(2);
    stopChannel(subSoundChannel);
    if (!pauseSound) stopChannel(bgChannel);
    pauseSound = true;
    ctx_.voices().stop();
  } else {
    // The child's unmute lifts a mute the parent started the phone with.
    if (heldMute_) {
      heldMute_ = false;
      ctx_.mixer().setVolume(1);
    }
    bgChannel = startLoop(bgSndObj, ctx_);
    mute->gotoAndStop(1);
    pauseSound = false;
  }
  keepProgress();
}

void PhoneShell::holdStartMute() {
  if (!heldMute_) return;
  ctx_.mixer().setVolume(0);
  if (auto mute = clip("mute_btn")) mute->gotoAndStop(2);
  pauseSound = true;
}

void PhoneShell::resumeLoop() {
  if (pauseSound || (bgChannel && bgChannel->isPlaying())) return;
  bgChannel = startLoop(bgSndObj, ctx_);
}

void PhoneShell::applyMusicVolume() {
  if (bgChannel && bgChannel->isPlaying()) bgChannel->setSoundTransform(music(ctx_));
}

void PhoneShell::listenKey(engine::Event& e) {
  auto* key = dynamic_cast<engine::KeyboardEvent*>(&e);
  if (!key || (key->keyCode() != 77 && key->keyCode() != 109)) return;
  // On a game screen too: there the key starts the phone's loop over the game, button hidden.
  muteFunction();
}

void PhoneShell::callF() {
  // A game may have set the volume of its own: a parent's mute outlasts the visit.
  if (heldMute_) ctx_.mixer().setVolume(0);
  auto mute = clip("mute_btn");
  std::string l = label();
  if (l == "s28" || l == "s29" || l == "s32") {
    if (mute) {
      mute->setVisible(false);
      mute->gotoAndStop(2);
    }
    stopChannel(subSoundChannel);
    if (!pauseSound) stopChannel(bgChannel);
    pauseSound = true;
    return;
  }
  if (!mute) return;
  mute->setVisible(true);
  mute->gotoAndStop(cuD);
  if (mute->currentFrame() == 1) {
    bgChannel = startLoop(bgSndObj, ctx_);
    pauseSound = false;
  } else {
    // The phone stays muted. The M key may have switched the sound on during the game, so say
    // so again: no effect may play under a button that shows muted.
    pauseSound = true;
  }
}

void PhoneShell::addListeners() {
  auto& device = ctx_.device();
  listen(device, engine::Event::DEACTIVATE, &PhoneShell::handleDeactivate);
  listen(device, engine::Event::ACTIVATE, &PhoneShell::handleActivate);
}

void PhoneShell::handleDeactivate(engine::Event&) {
  keepProgress();
  if (_timer) _timer->stop();
  ctx_.mixer().setVolume(0);
}

void PhoneShell::handleActivate(engine::Event&) {
  if (_timer) _timer->start();
  auto& mixer = ctx_.mixer();
  if (mixer.volume() == 0 && !heldMute_) mixer.setVolume(1);
}

}  // namespace shell
