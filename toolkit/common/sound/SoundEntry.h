#pragma once
#include <memory>
#include <string>

#include "engine/sound/SoundChannel.h"

namespace toolkit {

// One sound a manager started and that still plays.
struct SoundEntry {
  std::shared_ptr<engine::SoundChannel> sndChannel;  // its playback
  std::string nameSound;                             // its asset name
  double initVolume = 1;                             // its own volume factor
  double initPan = 0;                                // its own pan (PanFrom::EachSound)
};

}  // namespace toolkit
