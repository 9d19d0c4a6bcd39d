/*
 * Plays a sound by handing its shared samples to the mixer, which is held through a weak handle,
 * so a Sound does not keep the mixer alive.
 */
#include "engine/sound/Sound.h"

#include "engine/sound/SoundMixer.h"

namespace engine {

Sound::Sound(SoundMixer& mixer, std::string name, std::shared_ptr<const SoundSource> data)
    : mixer_(mixer.handle()), name_(std::move(name)), data_(std::move(data)) {}

std::shared_ptr<SoundChannel> Sound::play(double startTimeMs, int loops, SoundTransform transform) {
  if (!data_) return nullptr;
  auto mixer = mixer_.lock();
  if (!mixer) return nullptr;
  return (*mixer)->play(name_, data_, startTimeMs, loops, transform);
}

}  // namespace engine
