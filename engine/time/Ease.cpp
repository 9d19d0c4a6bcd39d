/*
 * Computes easing curves, most of them by passing a fixed exponent to one of three power helpers.
 * The power curves do not clamp their input, so the caller keeps t within 0..1.
 */
#include "engine/time/Ease.h"

#include <cmath>

namespace engine::ease {

namespace {
double powIn(double t, int n) { return std::pow(t, n); }
double powOut(double t, int n) { return 1 - std::pow(1 - t, n); }
// The two halves meet at 0.5: with n = 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
double powInOut(double t, int n) { return t < 0.5 ? std::pow(2 * t, n) / 2 : 1 - std::pow(2 - 2 * t, n) / 2; }
}  // namespace

double linear(double t) { return t; }
double quadIn(double t) { return powIn(t, 2); }
double quadOut(double t) { return powOut(t, 2); }
double quadInOut(double t) { return powInOut(t, 2); }
double cubicIn(double t) { return powIn(t, 3); }
double cubicOut(double t) { return powOut(t, 3); }
double cubicInOut(double t) { return powInOut(t, 3); }
double quintIn(double t) { return powIn(t, 5); }
double quintOut(double t) { return powOut(t, 5); }
double quintInOut(double t) { return powInOut(t, 5); }

double elasticOut(double t) {
  if (t <= 0) return 0;
  // At t = 1 the formula below gives about 1.0005, so the end is pinned to exactly 1.
  if (t >= 1) return 1;
  // Amplitude 1, period 0.3: the usual elastic ease-out.
  const double p = 0.3, s = p / 4;
  return std::pow(2, -10 * t) * std::sin((t - s) * (2 * 3.14159265358979323846) / p) + 1;
}

}  // namespace engine::ease
