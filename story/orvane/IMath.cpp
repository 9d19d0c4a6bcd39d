/*
 * Compares doubles within a tolerance and scales a fraction to an integer.
 */
#include "story/orvane/IMath.h"

#include <algorithm>
#include <cmath>

#include "engine/Context.h"

namespace story::orvane {

bool IMath::equal(double a, double b, double tolerance) { return std::abs(a - b) <= tolerance; }

// With n = 2, r = 0.5 gives floor(1.5) = 1.
int IMath::rnd(int n, double r) { return std::max(0, static_cast<int>(std::floor(r * (n + 1)))); }

int IMath::rnd(engine::Context& ctx, int n) { return rnd(n, ctx.random()); }

}  // namespace story::orvane
