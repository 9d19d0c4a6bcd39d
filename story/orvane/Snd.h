#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/events/Connection.h"

namespace engine {
class Context;
class Sound;
class SoundChannel;
}  // namespace engine

namespace story::orvane {

// The story's sound service: one music playlist and a table of effects, all shared, so a
// switch set in one visit holds in the next. Every play is centred (pan 0).
class Snd {
 public:
  static std::vector<std::string> musicArray;
  static int musNumb;
  static int musicPosition;  // ms, where the music resumes
  static bool musicTrigger;  // the music plays
  static double musicVolume;
  static std::shared_ptr<engine::SoundChannel> musicChannel;
  static std::vector<std::string> soundArray;
  static bool soundTrigger;  // effects are on
  static std::shared_ptr<engine::Sound> sound;  // the effect started last
  static std::shared_ptr<engine::SoundChannel> soundChannel;

  // The music switch: starts the track at musicPosition, or keeps the position and stops it.
  static void music_fnc(engine::Context& ctx);
  // Plays effect `index` from its start, when effects are on.
  static void playSound_fnc(engine::Context& ctx, int index, double volume = 1);
  // Stops every sound of the app; with resume, the music (if on) plays on from where it was.
  static void stopAllSounds_fnc(engine::Context& ctx, bool resume);
  // Whether the current effect is over: played to its end, stopped, or none started yet.
  static bool getEndSound_fnc();
  static void soundTrigger_fnc() { soundTrigger = !soundTrigger; }

  // A visit has ended (the host stopped every sound): stop hearing the music's end, so that
  // nothing of that visit plays the track again.
  static void endVisit();

 private:
  static void playMusic(engine::Context& ctx, double fromMs);
  static void musicComplete_fnc(engine::Context& ctx);
  static engine::Connection musicDone_;
};

}  // namespace story::orvane
