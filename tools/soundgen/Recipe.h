#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace soundgen {

constexpr int kSampleRate = 44100;

// A recipe that cannot be rendered; the message names the field and what to write instead.
struct RecipeError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Attack, decay and release in seconds; sustain as a level 0..1.
struct Envelope {
  double attack = 0.005;
  double decay = 0.5;
  double sustain = 0.0;
  double release = 0.2;
};

// One note: when and how long in beats, its pitch in Hz (0 for unpitched sounds), its loudness.
struct Note {
  double beat = 0;
  double length = 1;
  double frequency = 0;
  double velocity = 0.8;
};

struct Track {
  std::string instrument;
  double gain = 1.0;
  double pan = 0.0;
  std::optional<Envelope> envelope;  // unset: the instrument's own
  std::vector<Note> notes;
};

// A tone gliding from one frequency to another (one-shot effects).
struct Sweep {
  double beat = 0;
  double length = 0.25;
  double from = 400;
  double to = 800;
  std::string wave = "sine";  // sine or triangle
  double gain = 1.0;
  double pan = 0.0;
  double vibratoHz = 0;
  double vibratoDepth = 0;  // in semitones
  Envelope envelope{0.01, 0.1, 0.8, 0.08};
};

struct Echo {
  double delayBeats = 0;  // 0: no echo
  double feedback = 0.3;
  double mix = 0.2;
};

struct Recipe {
  double tempo = 120;      // beats per minute
  bool loop = false;       // music loops wrap their ringing tail around to the start
  double lengthBeats = 0;  // 0: until the last sound has died away (effects only)
  double loudnessDb = 0;   // offset from the common loudness all sounds are matched to
  Echo echo;
  std::vector<Track> tracks;
  std::vector<Sweep> sweeps;

  double secondsPerBeat() const { return 60.0 / tempo; }
};

// Frequency of a pitch name such as "C5", "F#4" or "Bb3" (A4 = 440 Hz); "x" is unpitched (0).
double pitchToFrequency(const std::string& name);

// Reads a recipe; throws RecipeError for anything missing or malformed.
Recipe parseRecipe(const nlohmann::json& json);

}  // namespace soundgen
