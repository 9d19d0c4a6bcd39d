#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/events/Connection.h"
#include "story/orvane/SndPersisting.h"

namespace engine {
class Context;
class Sound;
class SoundChannel;
}  // namespace engine

namespace story::orvane {

// The story's sound service: one music playlist and a table of effects for one visit. The
// switches that outlive the visit are in `kept`. Every play is centred (pan 0).
class Snd {
 public:
  Snd(engine::Context& ctx, SndPersisting& kept);
  Snd(const Snd&) = delete;
  Snd& operator=(const Snd&) = delete;

  SndPersisting& kept;
  std::vector<std::string> musicArray;
  bool musicTrigger = false;  // the music plays
  double musicVolume = 1;
  std::shared_ptr<engine::SoundChannel> musicChannel;
  std::vector<std::string> soundArray;
  std::shared_ptr<engine::Sound> sound;  // the effect started last
  std::shared_ptr<engine::SoundChannel> soundChannel;

  // The music switch: starts the track at musicPosition, or keeps the position and stops it.
  void music_fnc();
  // Plays effect `index` from its start, when effects are on.
  void playSound_fnc(int index, double volume = 1);
  // Stops every sound of the app; with resume, the music (if on) plays on from where it was.
  void stopAllSounds_fnc(bool resume);
  // Whether the current effect is over: played to its end, stopped, or none started yet.
  bool getEndSound_fnc() const;
  void soundTrigger_fnc() { kept.soundTrigger = !kept.soundTrigger; }

 private:
  void playMusic(double fromMs);
  void musicComplete_fnc();
  engine::Context& ctx_;
  engine::Connection musicDone_;
};

}  // namespace story::orvane
