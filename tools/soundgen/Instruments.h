#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/soundgen/Recipe.h"

namespace soundgen {

// The envelope an instrument uses when its track gives none.
Envelope defaultEnvelope(const std::string& instrument);

// Envelope level at t seconds after the note starts, for a note held heldSeconds; 0 once the
// release has ended. The attack is a raised cosine and the release reaches exactly 0, so a
// note neither starts nor ends with a step.
double envelopeAt(const Envelope& e, double t, double heldSeconds);

// Seconds of sound a note makes, held heldSeconds (its release and ring included).
double noteSeconds(const std::string& instrument, const Envelope& e, double heldSeconds);

// One note of an instrument, mono, at amplitude about velocity. seed makes the noise of
// plucks and claps repeatable.
std::vector<float> renderNote(const std::string& instrument, const Envelope& e, double frequency, double heldSeconds,
                              double velocity, uint32_t seed);

// One sweep (a gliding tone), mono.
std::vector<float> renderSweep(const Sweep& s, double heldSeconds);

}  // namespace soundgen
