#pragma once
#include "toolkit/common/effects/Flickering.h"
#include "toolkit/ru/effects/Glitter.h"

namespace ru::tolvanek {

// A burst of the shopping game's sparkles.
using Flickering = toolkit::Flickering<Glitter>;

}  // namespace ru::tolvanek
