#pragma once
#include <memory>
#include <string>

#include "engine/events/EventDispatcher.h"
#include "engine/sound/SoundChannel.h"
#include "engine/sound/SoundSource.h"
#include "engine/sound/SoundTransform.h"

namespace engine {

class SoundMixer;

// A sound asset: its samples (however they are held) and a name. Playing it makes a SoundChannel. A Sound may outlive
// its mixer; it then plays nothing.
class Sound : public EventDispatcher {
 public:
  // A sound without data (plays nothing).
  Sound() = default;
  // A sound of this data, played through the mixer.
  Sound(SoundMixer& mixer, std::string name, std::shared_ptr<const SoundSource> data);

  // Duration in milliseconds (0 without data).
  double length() const { return data_ ? data_->lengthMs() : 0; }
  // Starts playing startTimeMs into the sound; loops is how many times it plays in all (0 and
  // 1 both mean once), each loop starting again at startTimeMs. Returns nullptr when it cannot
  // play: no data, no mixer, or the mixer's channels are all in use.
  std::shared_ptr<SoundChannel> play(double startTimeMs = 0, int loops = 0, SoundTransform transform = {});

  // The asset's name ("" for a sound made by hand without one).
  const std::string& name() const { return name_; }
  // The samples (may be null).
  const std::shared_ptr<const SoundSource>& data() const { return data_; }

 private:
  std::weak_ptr<SoundMixer*> mixer_;
  std::string name_;
  std::shared_ptr<const SoundSource> data_;
};

}  // namespace engine
