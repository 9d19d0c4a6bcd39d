#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/events/Connection.h"
#include "engine/time/Timer.h"
#include "engine/time/Tween.h"

namespace engine {

class ArtLibrary;
class Broadcaster;
class Catalogue;
class ClassRegistry;
class Clock;
class Config;
class Device;
class EventDispatcher;
class LocalStore;
class PictureCache;
class Random;
class Scheduler;
class SoundLibrary;
class SoundMixer;
class VoicePlayer;
class Stage;

// The services of one running engine, as game code is given them: the clock and what moves
// with it (delays, timers, tweens), the stage, class lookup, sound, the local store, the device,
// the settings, the run's words and the art. A game object takes the context in its constructor (classes made
// by name are handed it) or reaches it through the stage it stands on; nothing is global.
class Context {
 public:
  struct Services {
    Clock* clock;
    Scheduler* scheduler;
    TweenManager* tweens;
    Random* random;
    ClassRegistry* classes;
    const Config* settings;
    const Catalogue* catalogue;
    Device* device;
    LocalStore* store;
    SoundMixer* mixer;
    SoundLibrary* sounds;
    VoicePlayer* voices;
    PictureCache* pictures;
    ArtLibrary* art;
    Stage* stage;
    Broadcaster* enterFrame;
    Broadcaster* exitFrame;
  };
  explicit Context(Services services) : s_(services) {}
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;

  // A handle that expires with the context, for objects that may outlive their engine.
  std::weak_ptr<Context> weak() { return std::shared_ptr<Context>(life_, this); }

  Clock& clock() const { return *s_.clock; }
  Scheduler& scheduler() const { return *s_.scheduler; }
  TweenManager& tweens() const { return *s_.tweens; }
  Random& randomSource() const { return *s_.random; }
  ClassRegistry& classes() const { return *s_.classes; }
  // A new instance of the class registered under name (see ClassRegistry::create), for the rooms
  // of the engine that stand below class lookup.
  std::shared_ptr<EventDispatcher> create(const std::string& name) const;
  const Config& settings() const { return *s_.settings; }
  // The run's words: every text the program shows, in the run's language.
  const Catalogue& catalogue() const { return *s_.catalogue; }
  Device& device() const { return *s_.device; }
  LocalStore& store() const { return *s_.store; }
  SoundMixer& mixer() const { return *s_.mixer; }
  SoundLibrary& sounds() const { return *s_.sounds; }
  // Spoken lines, said by id.
  VoicePlayer& voices() const { return *s_.voices; }
  PictureCache& pictures() const { return *s_.pictures; }
  ArtLibrary& art() const { return *s_.art; }
  Stage& stage() const { return *s_.stage; }
  // The per-display-frame broadcasts (enter frame, exit frame).
  Broadcaster& enterFrameBroadcast() const { return *s_.enterFrame; }
  Broadcaster& exitFrameBroadcast() const { return *s_.exitFrame; }

  // The games' timing helpers, on this engine's clock.
  // Runs fn once after delayMs; returns a handle for clearTimeout (never 0).
  unsigned setTimeout(std::function<void()> fn, double delayMs) const;
  // Cancels a pending setTimeout; an unknown or spent handle is ignored.
  void clearTimeout(unsigned handle) const;
  // Whole milliseconds since the engine started.
  int getTimer() const;
  // A random number in [0, 1) from the engine's seeded source.
  double random() const;

  // Runs fn once after delayMs while the connection lives (dropping it cancels the delay).
  [[nodiscard]] Connection after(double delayMs, std::function<void()> fn) const;
  // A new, stopped timer on this engine's scheduler.
  TimerPtr timer(double delayMs, int repeatCount = 0) const;

 private:
  Services s_;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace engine
