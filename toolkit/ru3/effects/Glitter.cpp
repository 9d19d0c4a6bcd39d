/*
 * Shows the core's signed life units as unsigned: negatives read as 0, and values set above
 * INT32_MAX are capped there.
 */
#include "toolkit/ru3/effects/Glitter.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace ru3::tolvanek {

uint32_t Glitter::life() const { return static_cast<uint32_t>(std::max(0, lifeUnits())); }

void Glitter::setLife(uint32_t value) { setLifeUnits(static_cast<int>(std::min<uint32_t>(value, INT32_MAX))); }

}  // namespace ru3::tolvanek
