#pragma once
#include "toolkit/common/effects/Flickering.h"
#include "toolkit/ru3/effects/Glitter.h"

namespace ru3::tolvanek {

// A burst of the workout game's sparkles.
using Flickering = toolkit::Flickering<Glitter>;

}  // namespace ru3::tolvanek
