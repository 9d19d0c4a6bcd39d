#pragma once

namespace engine {

// Loudness and stereo position of a channel (or of everything, for the mixer's volume).
struct SoundTransform {
  double volume = 1.0;  // 0 silent .. 1 as recorded
  double pan = 0.0;     // -1 left only .. 0 centre .. 1 right only
};

}  // namespace engine

namespace engine {

// Gain of one side (0 left, 1 right) for a pan, by the linear law: the far side fades to
// nothing as the pan moves over, the near side stays at full level.
inline float panGain(double pan, int side) {
  if (pan < -1) pan = -1;
  if (pan > 1) pan = 1;
  return static_cast<float>(side == 0 ? (pan > 0 ? 1 - pan : 1) : (pan < 0 ? 1 + pan : 1));
}

}  // namespace engine
