/*
 * Plays the playlist one track at a time and effects over it. The end of a track calls
 * musicComplete_fnc, which moves to the next track and starts it through playMusic. The position
 * has to be read from the channel before it is stopped, since a later start resumes from the kept
 * value.
 */
#include "story/orvane/Snd.h"

#include "engine/Context.h"
#include "engine/device/ClassRegistry.h"
#include "engine/sound/Sound.h"
#include "engine/sound/SoundMixer.h"

namespace story::orvane {

Snd::Snd(engine::Context& ctx, SndPersisting& kept_) : kept(kept_), ctx_(ctx) {}

void Snd::playMusic(double fromMs) {
  musicDone_.disconnect();
  musicChannel = nullptr;
  if (musicArray.empty()) return;
  // The track number outlives the visit, so it is wrapped to this playlist's length: 4 with three
  // tracks gives track 1.
  auto track = ctx_.classes().create<engine::Sound>(musicArray[kept.musNumb % musicArray.size()]);
  if (!track) return;
  musicChannel = track->play(fromMs, 0, {musicVolume, 0});
  if (!musicChannel) return;
  musicDone_ =
      musicChannel->addEventListener(engine::Event::SOUND_COMPLETE, [this](engine::Event&) { musicComplete_fnc(); });
}

void Snd::music_fnc() {
  if (!musicTrigger) {
    playMusic(kept.musicPosition);
    musicTrigger = true;
    return;
  }
  if (musicChannel) {
    kept.musicPosition = static_cast<int>(musicChannel->position());
    musicChannel->stop();
  }
  musicDone_.disconnect();
  musicTrigger = false;
}

void Snd::musicComplete_fnc() {
  // After the last track the first follows: with three tracks, 2 becomes 3 % 3 = 0.
  kept.musNumb = musicArray.empty() ? 0 : (kept.musNumb + 1) % static_cast<int>(musicArray.size());
  playMusic(0);
}

void Snd::playSound_fnc(int index, double volume) {
  if (!kept.soundTrigger || index < 0 || index >= static_cast<int>(soundArray.size())) return;
  auto effect = ctx_.classes().create<engine::Sound>(soundArray[index]);
  if (!effect) return;
  sound = effect;
  soundChannel = effect->play(0, 0, {volume, 0});
}

void Snd::stopAllSounds_fnc(bool resume) {
  if (musicChannel) kept.musicPosition = static_cast<int>(musicChannel->position());
  musicDone_.disconnect();
  ctx_.mixer().stopAll();
  if (resume && musicTrigger) playMusic(kept.musicPosition);
}

bool Snd::getEndSound_fnc() const {
  if (!sound || !soundChannel) return true;
  return !soundChannel->isPlaying() || soundChannel->position() >= sound->length();
}

}  // namespace story::orvane
