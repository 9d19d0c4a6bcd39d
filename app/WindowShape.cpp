/*
 * Computes window sizes for a stage, one keeping a window's area in the stage's shape and one
 * giving a lower bound, both capped by the room.
 */
#include "app/WindowShape.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace app {

WindowSize sameAreaShaped(WindowSize from, int shownW, int shownH, WindowSize room) {
  if (shownW <= 0 || shownH <= 0 || from.w <= 0 || from.h <= 0) return from;
  int g = std::gcd(shownW, shownH);
  int stepW = shownW / g, stepH = shownH / g;
  double area = static_cast<double>(from.w) * from.h;
  // A 400 by 800 window for an 800 by 480 stage has steps of 5 by 3, and 146 of them give 730 by
  // 438.
  int steps = std::max(1, static_cast<int>(std::lround(std::sqrt(area / (static_cast<double>(stepW) * stepH)))));
  if (room.w > 0 && room.h > 0) steps = std::max(1, std::min({steps, room.w / stepW, room.h / stepH}));
  return {steps * stepW, steps * stepH};
}

WindowSize smallestAtScale(int shownW, int shownH, double minScale, WindowSize room) {
  WindowSize s{static_cast<int>(std::ceil(shownW * minScale)), static_cast<int>(std::ceil(shownH * minScale))};
  if (room.w > 0) s.w = std::min(s.w, room.w);
  if (room.h > 0) s.h = std::min(s.h, room.h);
  return s;
}

}  // namespace app
