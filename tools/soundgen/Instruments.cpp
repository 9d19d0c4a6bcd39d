#include "tools/soundgen/Instruments.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kNyquistGuard = 18000;  // partials above this are left out (no aliasing)

struct Partial {
  double ratio, amplitude, damping;  // damping: extra decay per second of this partial
};

// Tuned-bar and bell spectra: the marimba's bars are tuned to 1 : 4 : 10, a glockenspiel's
// free bars ring at 1 : 2.76 : 5.40 : 8.93; higher partials die faster, which is what makes
// them sound mellow after the strike.
const std::vector<Partial> kMarimba = {{1, 1.0, 0}, {4, 0.16, 7}, {10, 0.035, 22}};
const std::vector<Partial> kGlockenspiel = {{1, 1.0, 0}, {2.76, 0.28, 1.8}, {5.40, 0.10, 4.5}, {8.93, 0.04, 9}};
const std::vector<Partial> kBell = {{1, 1.0, 0}, {2, 0.42, 1.2}, {3.0, 0.2, 2.5}, {4.16, 0.1, 4}, {5.43, 0.05, 6}};
const std::vector<Partial> kBass = {{1, 1.0, 0}, {2, 0.22, 1.5}, {3, 0.05, 3}};

class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed * 2654435761u + 1) {}
  // Uniform in -1..1.
  double next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_ / 2147483648.0 - 1.0;
  }

 private:
  uint32_t state_;
};

// Band-pass biquad (constant peak gain), so that noise bursts sound like a soft clap or tick
// instead of hiss.
class BandPass {
 public:
  BandPass(double centre, double q) {
    double w = kTwoPi * centre / kSampleRate, alpha = std::sin(w) / (2 * q), a0 = 1 + alpha;
    b0_ = alpha / a0;
    b2_ = -alpha / a0;
    a1_ = -2 * std::cos(w) / a0;
    a2_ = (1 - alpha) / a0;
  }
  double process(double x) {
    double y = b0_ * x + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_, x1_ = x, y2_ = y1_, y1_ = y;
    return y;
  }

 private:
  double b0_, b2_, a1_, a2_, x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

std::vector<float> additive(const std::vector<Partial>& partials, const Envelope& e, double f, double held,
                            double velocity, double seconds) {
  size_t n = static_cast<size_t>(seconds * kSampleRate);
  std::vector<float> out(n);
  for (const Partial& p : partials) {
    double pf = f * p.ratio;
    if (pf > kNyquistGuard) continue;
    for (size_t i = 0; i < n; ++i) {
      double t = static_cast<double>(i) / kSampleRate;
      out[i] += static_cast<float>(p.amplitude * std::exp(-p.damping * t) * std::sin(kTwoPi * pf * t));
    }
  }
  for (size_t i = 0; i < n; ++i) out[i] *= static_cast<float>(velocity * envelopeAt(e, double(i) / kSampleRate, held));
  return out;
}

// Karplus-Strong string: a burst of softened noise circulating in a delay line one period long,
// averaged each time round, which is the string losing its high overtones.
std::vector<float> pluck(const Envelope& e, double f, double held, double velocity, double seconds, uint32_t seed) {
  size_t n = static_cast<size_t>(seconds * kSampleRate);
  std::vector<float> out(n);
  size_t period = std::max<size_t>(2, static_cast<size_t>(std::lround(kSampleRate / f - 0.5)));
  Noise noise(seed);
  std::vector<double> burst(period);
  for (double& b : burst) b = noise.next();
  for (int pass = 0; pass < 3; ++pass)  // soften the burst: a ukulele's nylon strings are mellow
    for (size_t i = 0; i < period; ++i) burst[i] = 0.5 * (burst[i] + burst[(i + 1) % period]);
  double mean = 0;
  for (double b : burst) mean += b / period;
  double loss = std::pow(0.001, 1.0 / (f * 1.6));  // about -60 dB after 1.6 s
  std::vector<double> line(n);
  for (size_t i = 0; i < n; ++i) {
    if (i < period)
      line[i] = burst[i] - mean;
    else
      line[i] = loss * 0.5 * (line[i - period] + line[i - period - (i > period ? 1 : 0)]);
    out[i] = static_cast<float>(1.6 * velocity * line[i] * envelopeAt(e, double(i) / kSampleRate, held));
  }
  return out;
}

// Three quick noise bursts and a short tail, band-passed: a light hand clap.
std::vector<float> clap(const Envelope& e, double held, double velocity, double seconds, uint32_t seed) {
  size_t n = static_cast<size_t>(seconds * kSampleRate);
  std::vector<float> out(n);
  Noise noise(seed);
  BandPass band(1400, 1.2);
  for (size_t i = 0; i < n; ++i) {
    double t = double(i) / kSampleRate, shape = 0;
    for (double onset : {0.0, 0.010, 0.021})
      if (t >= onset) shape += std::exp(-(t - onset) / 0.0045);
    if (t >= 0.03) shape += 0.5 * std::exp(-(t - 0.03) / 0.045);
    out[i] = static_cast<float>(2.5 * velocity * band.process(noise.next()) * shape * envelopeAt(e, t, held));
  }
  return out;
}

// A short wooden tick: a quickly dying tone with a breath of filtered noise on top.
std::vector<float> tick(const Envelope& e, double f, double held, double velocity, double seconds, uint32_t seed) {
  size_t n = static_cast<size_t>(seconds * kSampleRate);
  std::vector<float> out(n);
  if (f <= 0) f = 1500;
  Noise noise(seed);
  BandPass band(f * 2, 2.0);
  for (size_t i = 0; i < n; ++i) {
    double t = double(i) / kSampleRate;
    double tone = std::sin(kTwoPi * f * t) * std::exp(-t / 0.018);
    double breath = 0.6 * band.process(noise.next()) * std::exp(-t / 0.004);
    out[i] = static_cast<float>(velocity * (tone + breath) * envelopeAt(e, t, held));
  }
  return out;
}

// Soft band-passed noise, the note's pitch the centre of the band (900 Hz for "x"): two gentle
// band-passes in a row, so it sounds like a breath, a flickering fire or a far-off crowd, never hiss.
std::vector<float> softNoise(const Envelope& e, double f, double held, double velocity, double seconds, uint32_t seed) {
  size_t n = static_cast<size_t>(seconds * kSampleRate);
  std::vector<float> out(n);
  if (f <= 0) f = 900;
  Noise noise(seed);
  BandPass first(f, 0.8), second(f, 0.8);
  for (size_t i = 0; i < n; ++i) {
    double t = double(i) / kSampleRate;
    out[i] = static_cast<float>(2.0 * velocity * second.process(first.process(noise.next())) * envelopeAt(e, t, held));
  }
  return out;
}

}  // namespace

Envelope defaultEnvelope(const std::string& instrument) {
  if (instrument == "marimba") return {0.003, 0.9, 0.0, 0.25};
  if (instrument == "glockenspiel") return {0.002, 1.6, 0.0, 0.5};
  if (instrument == "bell") return {0.002, 1.2, 0.0, 0.35};
  if (instrument == "pluck") return {0.003, 1.0, 1.0, 0.12};
  if (instrument == "bass") return {0.012, 0.35, 0.55, 0.1};
  if (instrument == "clap") return {0.001, 1.0, 1.0, 0.05};
  if (instrument == "noise") return {0.06, 1.0, 1.0, 0.12};
  return {0.001, 1.0, 1.0, 0.03};  // tick
}

double envelopeAt(const Envelope& e, double t, double held) {
  auto sustained = [&](double u) {
    if (u < e.attack) return 0.5 - 0.5 * std::cos(std::numbers::pi * u / e.attack);
    double decayed = e.decay > 0 ? std::exp(-3.0 * (u - e.attack) / e.decay) : 0.0;
    return e.sustain + (1 - e.sustain) * decayed;
  };
  if (t < 0) return 0;
  if (t < held) return sustained(t);
  double u = t - held, r = std::max(e.release, 0.005);
  if (u >= 2 * r) return 0;
  return sustained(held) * std::exp(-3.0 * u / r) * (1 - u / (2 * r));
}

double noteSeconds(const std::string& instrument, const Envelope& e, double held) {
  if (instrument == "clap") held = std::min(held, 0.25);
  if (instrument == "tick") held = std::min(held, 0.1);
  return held + 2 * std::max(e.release, 0.005);
}

std::vector<float> renderNote(const std::string& instrument, const Envelope& e, double f, double held, double velocity,
                              uint32_t seed) {
  double seconds = noteSeconds(instrument, e, held);
  if (instrument == "clap") return clap(e, std::min(held, 0.25), velocity, seconds, seed);
  if (instrument == "tick") return tick(e, f, std::min(held, 0.1), velocity, seconds, seed);
  if (instrument == "noise") return softNoise(e, f, held, velocity, seconds, seed);
  if (instrument == "pluck") return pluck(e, f, held, velocity, seconds, seed);
  const std::vector<Partial>& spectrum = instrument == "marimba"        ? kMarimba
                                         : instrument == "glockenspiel" ? kGlockenspiel
                                         : instrument == "bell"         ? kBell
                                                                        : kBass;
  return additive(spectrum, e, f, held, velocity, seconds);
}

std::vector<float> renderSweep(const Sweep& s, double held) {
  size_t n = static_cast<size_t>((held + 2 * std::max(s.envelope.release, 0.005)) * kSampleRate);
  std::vector<float> out(n);
  double phase = 0;
  for (size_t i = 0; i < n; ++i) {
    double t = double(i) / kSampleRate;
    // An exponential glide sounds even to the ear (equal musical steps per unit of time).
    double f = s.from * std::pow(s.to / s.from, std::min(t / held, 1.0));
    if (s.vibratoDepth > 0) f *= std::pow(2.0, s.vibratoDepth / 12 * std::sin(kTwoPi * s.vibratoHz * t));
    phase += kTwoPi * f / kSampleRate;
    double v = s.wave == "triangle" ? 2 / std::numbers::pi * std::asin(std::sin(phase)) : std::sin(phase);
    out[i] = static_cast<float>(v * envelopeAt(s.envelope, t, held));
  }
  return out;
}

}  // namespace soundgen
