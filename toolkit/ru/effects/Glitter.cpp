/*
 * Shows the core's whole life units as hundredths; rounding makes 0.29 store 29, not 28.
 */
#include "toolkit/ru/effects/Glitter.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace ru::tolvanek {

double Glitter::life() const { return lifeUnits() / 100.0; }

void Glitter::setLife(double value) { setLifeUnits(static_cast<int>(std::lround(value * 100))); }

}  // namespace ru::tolvanek
