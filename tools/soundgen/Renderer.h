#pragma once
#include <vector>

#include "tools/soundgen/Recipe.h"

namespace soundgen {

// Stereo sound, one vector per side, at kSampleRate.
struct StereoBuffer {
  std::vector<float> left, right;
  size_t frames() const { return left.size(); }
};

// Loudness figures of a finished sound, printed by the tool so that one can compare sounds.
struct Loudness {
  double peak = 0;
  double gatedRms = 0;  // RMS over the 20 ms windows within 20 dB of the loudest one
};

// The level every sound is matched to (gated RMS), and the ceiling no peak goes over.
constexpr double kTargetRms = 0.12;
constexpr double kPeakCeiling = 0.7;

// Renders a recipe: every note and sweep, a gentle low-pass, the echo, then for loops the
// ringing tail folded back onto the start (so that the last sample flows into the first),
// and finally the loudness matched to kTargetRms (offset by the recipe's loudness).
StereoBuffer render(const Recipe& recipe);

Loudness measure(const StereoBuffer& sound);

}  // namespace soundgen
