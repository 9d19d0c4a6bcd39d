#pragma once
#include "toolkit/common/effects/Glitter.h"

namespace ru3::tolvanek {

// The workout game's sparkle, its life read from 100 down.
inline constexpr toolkit::GlitterOptions kWorkoutGlitter{.life = toolkit::LifeScale::Hundredths};
using Glitter = toolkit::Glitter<kWorkoutGlitter>;

}  // namespace ru3::tolvanek
