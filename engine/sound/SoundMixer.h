#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/sound/SoundChannel.h"
#include "engine/sound/SoundSource.h"
#include "engine/sound/SoundTransform.h"
#include "engine/time/Scheduler.h"

namespace engine {

// All sound that plays, on the virtual clock. A channel's position is worked out from the clock
// and its completion is a Scheduler task at its exact end, so headless runs are exact and
// repeatable. What is heard is mixed separately from the same voice list: renderMix() offline
// and deterministically, renderLive() from an AudioOutput's thread. Destroy the mixer before
// its Scheduler, and close any AudioOutput before the mixer.
class SoundMixer {
 public:
  // How many channels may play at once; Sound::play returns nullptr beyond it.
  static constexpr size_t kMaxChannels = 32;

  explicit SoundMixer(Scheduler& scheduler);
  ~SoundMixer();
  SoundMixer(const SoundMixer&) = delete;
  SoundMixer& operator=(const SoundMixer&) = delete;

  // Stops every channel; none of them completes.
  void stopAll();
  // Global volume (0..1) applied on top of every channel's own.
  double volume() const;
  void setVolume(double volume);
  // Ducking: a gain (0..1) on every channel but those let through (a voice over the music).
  double duckGain() const;
  void setDuckGain(double gain);
  // Leaves this channel out of the ducking from now on.
  void passDucking(const SoundChannel& channel);

  // Asset names of the channels playing now, in the order they started.
  std::vector<std::string> playingNames() const;
  // The sounds started last, oldest first: at most kKeptStartedNames, so that a phone left
  // playing for days does not grow a name for every click.
  static constexpr size_t kKeptStartedNames = 1024;
  const std::vector<std::string>& startedNames() const { return started_; }
  // Number of channels playing now.
  size_t channelCount() const { return playing_.size(); }

  // Mixes what plays in the window of `frames` stereo frames beginning at virtual time
  // startMicros into out (2 × frames floats, overwritten, clamped to -1..1; a channel above volume 1
  // is first bent smoothly below full scale).
  void renderMix(float* out, int frames, int64_t startMicros);

  // For AudioOutput: starts and ends live mixing. While live, a voice is heard from the first
  // live buffer after it started, and a stop fades over a few milliseconds instead of cutting.
  void beginLive();
  void endLive();
  // For AudioOutput, on its audio thread: mixes the next `frames` frames of live sound.
  void renderLive(float* out, int frames);

  Scheduler& scheduler() { return scheduler_; }
  // A handle that expires when the mixer goes; Sounds hold it to find their mixer.
  std::weak_ptr<SoundMixer*> handle() const { return self_; }

 private:
  friend class Sound;
  friend class SoundChannel;

  // What the mixing code needs of a channel; guarded by mutex_.
  struct Voice {
    uint64_t id;
    std::shared_ptr<const SoundSource> data;
    std::unique_ptr<SoundReader> reader;  // this voice's own, read only under mutex_
    int64_t startFrame;                   // frame of the virtual clock's timeline where it starts
    int64_t offsetFrame;                  // where in the data every loop starts
    int64_t loops;
    float volume, pan;
    int64_t liveStart = -1;  // in live-cursor frames; -1 until the audio thread first sees it
    bool retired = false;    // complete: the audio thread drops it once it has played out
    int fadeLeft = -1;       // stopping while live: frames of fade still to play
    bool ducked = true;      // takes duck_
  };

  std::shared_ptr<SoundChannel> play(const std::string& name, const std::shared_ptr<const SoundSource>& data,
                                     double startMs, int loops, SoundTransform transform);
  void stop(SoundChannel& channel);
  void complete(const std::shared_ptr<SoundChannel>& channel);
  void updateVoice(const SoundChannel& channel);
  void detach(SoundChannel& channel, double finalPosition);
  // Mixes voices into out; with live set it uses and advances the live timeline. Holds mutex_.
  void mixLocked(float* out, int frames, int64_t firstFrame, bool live);

  Scheduler& scheduler_;
  std::shared_ptr<SoundMixer*> self_;
  std::vector<std::shared_ptr<SoundChannel>> playing_;  // in start order
  std::vector<std::string> started_;
  uint64_t nextVoiceId_ = 1;

  mutable std::mutex mutex_;  // guards everything below: the audio thread reads it
  std::vector<Voice> voices_;
  double volume_ = 1.0;
  double duck_ = 1.0;
  bool live_ = false;
  int64_t liveCursor_ = 0;
  int64_t clockFrame_ = 0;  // the virtual clock's frame when the main thread last touched voices
};

}  // namespace engine
