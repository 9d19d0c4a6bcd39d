#pragma once
#include "toolkit/common/effects/BlinkEffect.h"

namespace ru::tolvanek {

// A button's pulse until it is pressed; the same effect in both toolkit versions.
using BlinkEffect = toolkit::BlinkEffect;

}  // namespace ru::tolvanek
