#pragma once

namespace engine {

// An easing curve: maps the share of a tween's time (0..1) to the share of its change.
using EaseFunction = double (*)(double);

namespace ease {
double linear(double t);
double quadIn(double t);
double quadOut(double t);
double quadInOut(double t);
double cubicIn(double t);
double cubicOut(double t);
double cubicInOut(double t);
double quintIn(double t);
double quintOut(double t);
double quintInOut(double t);
// Overshoots and settles with a spring's wobble.
double elasticOut(double t);
}  // namespace ease

}  // namespace engine
