/*
 * Computes how a placed child looks at a given frame, by holding or blending its keyframes.
 */
#include "engine/display/Timeline.h"

#include <cmath>

namespace engine {

namespace {
double lerp(double a, double b, double t) { return a + (b - a) * t; }
}  // namespace

// Picks the last keyframe at or before frame and returns it as it is when it has no tween or no
// later key. Otherwise t is the fraction of the gap covered: keys at 1 and 5 give 0.5 at frame 3.
// Visibility is not blended and stays that of the earlier key.
Keyframe Placement::lookAt(int frame) const {
  if (keys.empty()) return Keyframe{firstFrame};
  size_t i = 0;
  while (i + 1 < keys.size() && keys[i + 1].frame <= frame) ++i;
  Keyframe k = keys[i];
  if (!k.tween || i + 1 >= keys.size() || keys[i + 1].frame <= k.frame) return k;
  const Keyframe& n = keys[i + 1];
  double t = double(frame - k.frame) / double(n.frame - k.frame);
  Keyframe r = k;
  r.frame = frame;
  r.x = lerp(k.x, n.x, t);
  r.y = lerp(k.y, n.y, t);
  // Turn the short way round.
  double d = std::remainder(n.rotation - k.rotation, 360.0);
  // From 350 to 10 degrees, d is 20 rather than -340, so halfway gives 360.
  r.rotation = k.rotation + d * t;
  r.scaleX = lerp(k.scaleX, n.scaleX, t);
  r.scaleY = lerp(k.scaleY, n.scaleY, t);
  r.alpha = lerp(k.alpha, n.alpha, t);
  // A key without a colour blends as a default ColorTransform.
  if (k.color || n.color) {
    ColorTransform a = k.color.value_or(ColorTransform{}), b = n.color.value_or(ColorTransform{});
    r.color = ColorTransform{lerp(a.redMultiplier, b.redMultiplier, t),   lerp(a.greenMultiplier, b.greenMultiplier, t),
                             lerp(a.blueMultiplier, b.blueMultiplier, t), lerp(a.alphaMultiplier, b.alphaMultiplier, t),
                             lerp(a.redOffset, b.redOffset, t),           lerp(a.greenOffset, b.greenOffset, t),
                             lerp(a.blueOffset, b.blueOffset, t),         lerp(a.alphaOffset, b.alphaOffset, t)};
  }
  return r;
}

}  // namespace engine
