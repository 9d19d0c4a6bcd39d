/*
 * Plays music and effects from sounds created by class name. Music starts in playMusic alone,
 * whether from the switch, the end of a track or a resume. It listens for the end of the channel
 * it starts, and musicComplete_fnc then moves to the next track, which keeps the playlist going.
 */
#include "story/orvane/Snd.h"

#include "engine/Context.h"
#include "engine/device/ClassRegistry.h"
#include "engine/sound/Sound.h"
#include "engine/sound/SoundMixer.h"

namespace story::orvane {

std::vector<std::string> Snd::musicArray;
int Snd::musNumb = 0;
int Snd::musicPosition = 1;
bool Snd::musicTrigger = false;
double Snd::musicVolume = 1;
std::shared_ptr<engine::SoundChannel> Snd::musicChannel;
std::vector<std::string> Snd::soundArray;
bool Snd::soundTrigger = true;
std::shared_ptr<engine::Sound> Snd::sound;
std::shared_ptr<engine::SoundChannel> Snd::soundChannel;
engine::Connection Snd::musicDone_;

void Snd::playMusic(engine::Context& ctx, double fromMs) {
  // Drop the old track's listener first, so that its end cannot advance the playlist under the new
  // track.
  musicDone_.disconnect();
  musicChannel = nullptr;
  if (musicArray.empty()) return;
  auto track = ctx.classes().create<engine::Sound>(musicArray[musNumb % musicArray.size()]);
  if (!track) return;
  musicChannel = track->play(fromMs, 0, {musicVolume, 0});
  if (!musicChannel) return;
  // The listener keeps this pointer, so the context must outlive the connection.
  engine::Context* c = &ctx;
  musicDone_ = musicChannel->addEventListener(engine::Event::SOUND_COMPLETE,
                                              [c](engine::Event&) { musicComplete_fnc(*c); });
}

void Snd::music_fnc(engine::Context& ctx) {
  if (!musicTrigger) {
    playMusic(ctx, musicPosition);
    musicTrigger = true;
    return;
  }
  if (musicChannel) {
    musicPosition = static_cast<int>(musicChannel->position());
    musicChannel->stop();
  }
  musicDone_.disconnect();
  musicTrigger = false;
}

void Snd::musicComplete_fnc(engine::Context& ctx) {
  // With three tracks, 2 wraps to 0; a single track repeats.
  musNumb = musicArray.empty() ? 0 : (musNumb + 1) % static_cast<int>(musicArray.size());
  playMusic(ctx, 0);
}

void Snd::playSound_fnc(engine::Context& ctx, int index, double volume) {
  if (!soundTrigger || index < 0 || index >= static_cast<int>(soundArray.size())) return;
  auto effect = ctx.classes().create<engine::Sound>(soundArray[index]);
  // A sound that cannot be created leaves the previous effect in place, and getEndSound_fnc goes
  // on reporting on that one.
  if (!effect) return;
  sound = effect;
  soundChannel = effect->play(0, 0, {volume, 0});
}

void Snd::stopAllSounds_fnc(engine::Context& ctx, bool resume) {
  // Note the position before stopAll, since the resume below starts from it.
  if (musicChannel) musicPosition = static_cast<int>(musicChannel->position());
  musicDone_.disconnect();
  ctx.mixer().stopAll();
  if (resume && musicTrigger) playMusic(ctx, musicPosition);
}

bool Snd::getEndSound_fnc() {
  // A play that returned no channel counts as over, so a caller waiting for the end is not held
  // up.
  if (!sound || !soundChannel) return true;
  return !soundChannel->isPlaying() || soundChannel->position() >= sound->length();
}

void Snd::endVisit() { musicDone_.disconnect(); }

}  // namespace story::orvane
