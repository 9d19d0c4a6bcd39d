#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/events/EventDispatcher.h"
#include "engine/sound/SoundSource.h"
#include "engine/sound/SoundTransform.h"
#include "engine/time/Scheduler.h"

namespace engine {

class SoundMixer;

// One playing instance of a Sound, made by Sound::play. Dispatches Event::SOUND_COMPLETE when
// it has played to its end, all loops included; never after stop(). While it plays the mixer
// keeps it alive, so a caller may drop it and still hear the completion.
class SoundChannel : public EventDispatcher {
  struct Key {};  // only the mixer makes channels

 public:
  SoundChannel(Key, SoundMixer& mixer, std::string name, std::shared_ptr<const SoundSource> data, int64_t startMicros,
               double startMs, int loops, SoundTransform transform);

  // Milliseconds into the sound, within the current loop; frozen once stopped or complete.
  double position() const;
  // Stops at once, without a completion event. Stopping twice does nothing.
  void stop();
  // Whether it is still playing (not stopped, not complete).
  bool isPlaying() const { return mixer_ != nullptr; }

  // Volume and pan of this channel.
  SoundTransform soundTransform() const { return transform_; }
  // Changes volume and pan; heard from the next mixed buffer.
  void setSoundTransform(const SoundTransform& transform);

  // Loudest sample (0..1) around the current position on each side, after volume and pan.
  double leftPeak() const { return peak(0); }
  double rightPeak() const { return peak(1); }

  // Name of the asset this plays (as given to the SoundLibrary).
  const std::string& name() const { return name_; }

 private:
  friend class SoundMixer;
  double loopLengthMs() const { return data_->lengthMs() - startMs_; }
  double durationMs() const { return loopLengthMs() > 0 ? loopLengthMs() * loops_ : 0; }
  double peak(int side) const;
  // Called by the mixer when the channel stops playing, for whatever reason.
  void finish(double finalPosition);

  SoundMixer* mixer_;  // null once stopped or complete; the mixer clears it before it goes
  std::string name_;
  std::shared_ptr<const SoundSource> data_;
  int64_t startMicros_;  // virtual time the channel started
  double startMs_;       // where in the sound each loop starts
  int loops_;
  SoundTransform transform_;
  double finalPosition_ = 0;
  uint64_t voiceId_ = 0;
  TaskId completion_ = 0;
};

}  // namespace engine
