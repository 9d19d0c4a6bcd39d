#pragma once
#include "toolkit/common/sound/SoundManager.h"
#include "toolkit/ru3/display/MySlider.h"

namespace ru3::tolvanek {

// The workout game's sound manager: sounds by name with one pan, values as given, a button
// that switches back on to the last level and stores nothing, a slider that glides out.
inline constexpr toolkit::SoundManagerOptions kWorkoutSound{
    .key = toolkit::SoundKey::AssetName,
    .pan = toolkit::PanFrom::Manager,
    .clamp = false,
    .button = toolkit::MuteButton::BackToLastLevel,
    .look = toolkit::ButtonLook::Clear,
    .slideInSeconds = 0.2,
    .corner = 0,
    .slider = kWorkoutSlider,
};

// A class rather than an alias, so that the game can name it ahead.
class MySoundManager : public toolkit::SoundManager<kWorkoutSound> {
 public:
  using SoundManager::SoundManager;
};

}  // namespace ru3::tolvanek
