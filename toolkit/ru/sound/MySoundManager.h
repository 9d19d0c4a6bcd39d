#pragma once
#include "toolkit/common/sound/SoundManager.h"
#include "toolkit/ru/display/MySlider.h"

namespace ru::tolvanek {

// The shopping game's sound manager keeps the toolkit's default rules: every start under its
// own id with its own pan, values clamped, a button that mutes to 0 and unmutes to 1 and stores.
inline constexpr toolkit::SoundManagerOptions kShoppingSound{.slider = kShoppingSlider};

// A class rather than an alias, so that the game can name it ahead.
class MySoundManager : public toolkit::SoundManager<kShoppingSound> {
 public:
  using SoundManager::SoundManager;
};

}  // namespace ru::tolvanek
