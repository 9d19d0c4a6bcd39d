#pragma once
#include "toolkit/common/effects/Glitter.h"

namespace ru::tolvanek {

// The shopping game's sparkle, its life read from 1 down.
inline constexpr toolkit::GlitterOptions kShoppingGlitter{.life = toolkit::LifeScale::Fraction};
using Glitter = toolkit::Glitter<kShoppingGlitter>;

}  // namespace ru::tolvanek
