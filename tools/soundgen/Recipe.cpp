/*
 * Turns a recipe's JSON into a Recipe whose tracks hold flat lists of notes, timed in beats and
 * pitched in hertz. parseRecipe reads the global settings, then hands each track and sweep to its
 * own parser. Single notes and phrases both end in addNotes, which splits chords through
 * chordFrequencies and pitchToFrequency. A `where` string travels down the calls so that a
 * RecipeError can name the track or sweep at fault.
 */
#include "tools/soundgen/Recipe.h"

#include <cmath>
#include <sstream>

namespace soundgen {

using nlohmann::json;

namespace {

// These names must match those tested in Instruments.cpp: there, a name without a branch of its
// own gets the bass spectrum and the tick envelope. The error text in parseTrack repeats the list.
const char* const kInstruments[] = {"marimba", "glockenspiel", "pluck", "bass", "clap", "bell", "tick", "noise"};

// Only an absent key gives the fallback; a key that is present with another type, null included,
// throws. Testing contains first matters because operator[] on a const json must not be given a
// missing key.
double number(const json& j, const char* key, double fallback, const std::string& where) {
  if (!j.contains(key)) return fallback;
  if (!j[key].is_number()) throw RecipeError(where + ": \"" + key + "\" must be a number");
  return j[key].get<double>();
}

// Overrides only the fields that are given and keeps the rest of base. A track passes a plain
// Envelope{} as base, not its instrument's default, while a sweep passes the envelope it already
// has.
Envelope parseEnvelope(const json& j, Envelope base, const std::string& where) {
  if (!j.is_object()) throw RecipeError(where + ": \"adsr\" must be an object {attack, decay, sustain, release}");
  base.attack = number(j, "attack", base.attack, where);
  base.decay = number(j, "decay", base.decay, where);
  base.sustain = number(j, "sustain", base.sustain, where);
  base.release = number(j, "release", base.release, where);
  if (base.attack < 0.001) throw RecipeError(where + ": attack below 1 ms clicks; use at least 0.001");
  return base;
}

// "C5+E5+G5" is a chord: one note per pitch.
std::vector<double> chordFrequencies(const std::string& pitches, const std::string& where) {
  std::vector<double> result;
  std::stringstream in(pitches);
  std::string one;
  while (std::getline(in, one, '+')) {
    try {
      // An empty piece, as in "C5++E5", is refused here as a bad pitch. The catch below rethrows
      // with `where` in front, since pitchToFrequency does not know which track it serves.
      result.push_back(pitchToFrequency(one));
    } catch (const RecipeError& e) {
      throw RecipeError(where + ": " + e.what());
    }
  }
  if (result.empty()) throw RecipeError(where + ": empty pitch");
  return result;
}

// Notes of a chord share beat, length and velocity, so "C5+E5+G5" adds three entries that differ
// only in frequency.
void addNotes(Track& track, double beat, double length, const std::string& pitches, double velocity,
              const std::string& where) {
  if (length <= 0) throw RecipeError(where + ": a note's length must be above 0 beats");
  for (double f : chordFrequencies(pitches, where)) track.notes.push_back({beat, length, f, velocity});
}

// A phrase writes notes one after another: "C5/1 E5/0.5 -/0.5 G5+B5/2"; the length after the
// slash is in beats and carries over to the next token; "-" is a rest.
void addPhrase(Track& track, const json& p, double trackVelocity, const std::string& where) {
  if (!p.contains("seq") || !p["seq"].is_string())
    throw RecipeError(where + ": a phrase needs \"seq\", e.g. \"C5/1 E5/1 G5/2\"");
  double at = number(p, "at", 0, where);
  int repeat = static_cast<int>(number(p, "repeat", 1, where));
  double velocity = number(p, "velocity", trackVelocity, where);
  std::stringstream tokens(p["seq"].get<std::string>());
  struct Step {
    double offset, length;
    std::string pitch;
  };
  // Steps keep offsets from the start of the phrase, so the text is parsed once and replayed for
  // each repeat. "C5/1 E5/0.5 -/0.5 G5+B5/2" gives steps at 0, 1 and 2 and leaves cursor at 4.
  std::vector<Step> steps;
  double cursor = 0, length = 1;
  std::string token;
  while (tokens >> token) {
    std::string pitch = token;
    if (auto slash = token.find('/'); slash != std::string::npos) {
      pitch = token.substr(0, slash);
      try {
        // length is declared outside the loop, which is how it carries over: in "C5/0.5 E5", both
        // notes last half a beat. Before any slash it is 1.
        length = std::stod(token.substr(slash + 1));
      } catch (...) {
        throw RecipeError(where + ": bad length in \"" + token + "\"");
      }
    }
    // A rest adds no step but still moves the cursor.
    if (pitch != "-") steps.push_back({cursor, length, pitch});
    cursor += length;
  }
  // Repeats start `every` beats apart, by default the phrase's full length with its rests, so they
  // follow without a gap. A smaller value makes them overlap.
  double every = number(p, "every", cursor, where);
  for (int r = 0; r < repeat; ++r)
    for (const Step& s : steps) addNotes(track, at + r * every + s.offset, s.length, s.pitch, velocity, where);
}

// Velocity falls back in stages: a note's or phrase's own value, then the track's, then 0.8. The
// envelope is assigned only when "adsr" is given.
Track parseTrack(const json& j, size_t index) {
  std::string where = "track " + std::to_string(index);
  Track t;
  if (!j.contains("instrument") || !j["instrument"].is_string()) throw RecipeError(where + ": needs \"instrument\"");
  t.instrument = j["instrument"].get<std::string>();
  bool known = false;
  for (const char* name : kInstruments) known = known || t.instrument == name;
  if (!known)
    throw RecipeError(where + ": unknown instrument \"" + t.instrument +
                      "\" (marimba, glockenspiel, pluck, bass, clap, bell, tick, noise)");
  where += " (" + t.instrument + ")";
  t.gain = number(j, "gain", 1.0, where);
  t.pan = number(j, "pan", 0.0, where);
  double velocity = number(j, "velocity", 0.8, where);
  if (j.contains("adsr")) t.envelope = parseEnvelope(j["adsr"], Envelope{}, where);
  if (j.contains("notes")) {
    for (const json& n : j["notes"]) {
      // The size is tested before the elements, as indexing a const array past its end is
      // undefined.
      if (!n.is_array() || n.size() < 3 || !n[0].is_number() || !n[1].is_number() || !n[2].is_string())
        throw RecipeError(where + ": a note is [beat, length, \"C5\"] or [beat, length, \"C5\", velocity]");
      // A fourth element that is not a number is ignored in favour of the track's velocity.
      double v = n.size() > 3 && n[3].is_number() ? n[3].get<double>() : velocity;
      addNotes(t, n[0].get<double>(), n[1].get<double>(), n[2].get<std::string>(), v, where);
    }
  }
  if (j.contains("phrases"))
    for (const json& p : j["phrases"]) addPhrase(t, p, velocity, where);
  return t;
}

Sweep parseSweep(const json& j, size_t index) {
  std::string where = "sweep " + std::to_string(index);
  Sweep s;
  s.beat = number(j, "beat", s.beat, where);
  s.length = number(j, "length", s.length, where);
  s.from = number(j, "from", s.from, where);
  s.to = number(j, "to", s.to, where);
  s.gain = number(j, "gain", s.gain, where);
  s.pan = number(j, "pan", s.pan, where);
  s.vibratoHz = number(j, "vibratoHz", 0, where);
  s.vibratoDepth = number(j, "vibratoDepth", 0, where);
  if (j.contains("wave")) s.wave = j["wave"].get<std::string>();
  if (s.wave != "sine" && s.wave != "triangle") throw RecipeError(where + ": wave is \"sine\" or \"triangle\"");
  // renderSweep raises the ratio to / from to a power, so neither end of the glide may be 0 or
  // negative.
  if (s.from <= 0 || s.to <= 0 || s.length <= 0) throw RecipeError(where + ": from, to and length must be above 0");
  if (j.contains("adsr")) s.envelope = parseEnvelope(j["adsr"], s.envelope, where);
  return s;
}

}  // namespace

// Counts semitones from C, where octaves begin, and measures from A4, note 69 at 440 Hz. "F#4" is
// semitone 5 + 1 = 6, note 12 * 5 + 6 = 66, three below A4: about 370 Hz. "x" means no pitch and
// returns 0, which tick and noise replace with a frequency of their own.
double pitchToFrequency(const std::string& name) {
  if (name == "x") return 0;
  static const int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G')
    throw RecipeError("bad pitch \"" + name + "\"; write a letter, an optional # or b, an octave: \"F#4\"");
  int semitone = kSemitone[name[0] - 'A'];
  // The length check above guarantees that name[1] exists. An accidental may cross the octave:
  // "Cb4" gives semitone -1 and note 59, the same as "B3".
  size_t i = 1;
  if (name[i] == '#')
    ++semitone, ++i;
  else if (name[i] == 'b')
    --semitone, ++i;
  // Refuses a missing octave, as in "C#", and a negative one, since a minus sign is not a digit.
  if (i >= name.size() || name.find_first_not_of("0123456789", i) != std::string::npos)
    throw RecipeError("bad pitch \"" + name + "\"; the octave is a number: \"C5\"");
  int octave = std::stoi(name.substr(i));
  int midi = 12 * (octave + 1) + semitone;
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

Recipe parseRecipe(const json& j) {
  if (!j.is_object()) throw RecipeError("a recipe is a JSON object");
  Recipe r;
  r.tempo = number(j, "tempo", r.tempo, "recipe");
  if (r.tempo <= 0) throw RecipeError("recipe: tempo must be above 0");
  r.loop = j.value("loop", false);
  // Without "beats" the length is 0, which is accepted only when the recipe does not loop.
  r.lengthBeats = number(j, "beats", 0, "recipe");
  if (r.loop && r.lengthBeats <= 0) throw RecipeError("recipe: a loop needs \"beats\", its length");
  r.loudnessDb = number(j, "loudness", 0, "recipe");
  if (j.contains("echo")) {
    const json& e = j["echo"];
    // The 0.75 beat delay applies only when an "echo" object is present; otherwise r.echo stays as
    // Recipe initialises it.
    r.echo.delayBeats = number(e, "delay", 0.75, "echo");
    r.echo.feedback = number(e, "feedback", r.echo.feedback, "echo");
    r.echo.mix = number(e, "mix", r.echo.mix, "echo");
    if (r.echo.feedback < 0 || r.echo.feedback > 0.8) throw RecipeError("echo: feedback between 0 and 0.8");
  }
  if (j.contains("tracks"))
    for (size_t i = 0; i < j["tracks"].size(); ++i) r.tracks.push_back(parseTrack(j["tracks"][i], i));
  if (j.contains("sweeps"))
    for (size_t i = 0; i < j["sweeps"].size(); ++i) r.sweeps.push_back(parseSweep(j["sweeps"][i], i));
  // Empty arrays count as missing, but a track without notes is enough to pass.
  if (r.tracks.empty() && r.sweeps.empty()) throw RecipeError("recipe: needs \"tracks\" or \"sweeps\"");
  return r;
}

}  // namespace soundgen
