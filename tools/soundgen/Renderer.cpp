#include "tools/soundgen/Renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/soundgen/Instruments.h"

namespace soundgen {

namespace {

size_t toFrame(double seconds) { return static_cast<size_t>(std::lround(seconds * kSampleRate)); }

// Equal-power pan, scaled so that a centred sound keeps its level on both sides.
void mixIn(StereoBuffer& out, const std::vector<float>& mono, size_t start, double gain, double pan) {
  double angle = (std::clamp(pan, -1.0, 1.0) + 1) * std::numbers::pi / 4;
  float gl = static_cast<float>(gain * std::cos(angle) * std::numbers::sqrt2);
  float gr = static_cast<float>(gain * std::sin(angle) * std::numbers::sqrt2);
  if (out.frames() < start + mono.size()) {
    out.left.resize(start + mono.size());
    out.right.resize(start + mono.size());
  }
  for (size_t i = 0; i < mono.size(); ++i) {
    out.left[start + i] += gl * mono[i];
    out.right[start + i] += gr * mono[i];
  }
}

// One-pole low-pass: takes the edge off glockenspiel strikes and noise without dulling them.
void lowPass(std::vector<float>& x, double cutoff) {
  double a = 1 - std::exp(-2 * std::numbers::pi * cutoff / kSampleRate), y = 0;
  for (float& s : x) s = static_cast<float>(y += a * (s - y));
}

// Ping-pong echo: the first repeat on the left, the next on the right, and so on. The buffer is
// lengthened until the repeats have died away, so that a loop can fold them back to its start.
void echo(StereoBuffer& b, const Echo& e, double secondsPerBeat) {
  if (e.delayBeats <= 0 || e.mix <= 0) return;
  size_t d = std::max<size_t>(1, toFrame(e.delayBeats * secondsPerBeat));
  int repeats = e.feedback > 0 ? static_cast<int>(std::ceil(std::log(1e-4) / std::log(e.feedback))) : 1;
  size_t n = b.frames() + d * (repeats + 1);
  b.left.resize(n);
  b.right.resize(n);
  std::vector<float> wl(n), wr(n);
  for (size_t i = d; i < n; ++i) {
    wl[i] = static_cast<float>(0.5 * (b.left[i - d] + b.right[i - d]) + e.feedback * wr[i - d]);
    wr[i] = static_cast<float>(e.feedback * wl[i - d]);
  }
  for (size_t i = 0; i < n; ++i) {
    b.left[i] += static_cast<float>(e.mix * wl[i]);
    b.right[i] += static_cast<float>(e.mix * wr[i]);
  }
}

// What rings past the end of a loop is added at its start, as it would sound when the loop
// plays again; then sample N-1 is followed by sample 0 as it was by sample N.
void foldLoop(StereoBuffer& b, size_t frames) {
  for (size_t i = frames; i < b.frames(); ++i) {
    b.left[i % frames] += b.left[i];
    b.right[i % frames] += b.right[i];
  }
  b.left.resize(frames);
  b.right.resize(frames);
}

// An effect ends when its last sound has died away; a short fade makes sure it ends at 0.
void trimEffect(StereoBuffer& b, size_t fixedFrames) {
  size_t n = b.frames();
  if (fixedFrames > 0) {
    n = fixedFrames;
  } else {
    float peak = 0;
    for (size_t i = 0; i < b.frames(); ++i) peak = std::max({peak, std::abs(b.left[i]), std::abs(b.right[i])});
    while (n > 0 && std::abs(b.left[n - 1]) < peak * 1e-4f && std::abs(b.right[n - 1]) < peak * 1e-4f) --n;
  }
  b.left.resize(n);
  b.right.resize(n);
  size_t fade = std::min(n, toFrame(0.004));
  for (size_t i = 0; i < fade; ++i) {
    float g = static_cast<float>(i) / static_cast<float>(fade);
    b.left[n - 1 - i] *= g;
    b.right[n - 1 - i] *= g;
  }
}

}  // namespace

Loudness measure(const StereoBuffer& b) {
  Loudness l;
  const size_t window = toFrame(0.02);
  std::vector<double> energy;
  for (size_t start = 0; start < b.frames(); start += window) {
    double sum = 0;
    size_t end = std::min(b.frames(), start + window);
    for (size_t i = start; i < end; ++i) {
      sum += 0.5 * (double(b.left[i]) * b.left[i] + double(b.right[i]) * b.right[i]);
      l.peak = std::max({l.peak, double(std::abs(b.left[i])), double(std::abs(b.right[i]))});
    }
    energy.push_back(sum / double(end - start));
  }
  double loudest = energy.empty() ? 0 : *std::max_element(energy.begin(), energy.end());
  double sum = 0;
  int counted = 0;
  for (double e : energy)
    if (e >= loudest * 0.01) sum += e, ++counted;  // within 20 dB (energy ratio 1/100)
  l.gatedRms = counted ? std::sqrt(sum / counted) : 0;
  return l;
}

StereoBuffer render(const Recipe& r) {
  const double spb = r.secondsPerBeat();
  StereoBuffer out;
  uint32_t seed = 1;
  for (const Track& t : r.tracks) {
    Envelope env = t.envelope.value_or(defaultEnvelope(t.instrument));
    for (const Note& n : t.notes) {
      std::vector<float> mono = renderNote(t.instrument, env, n.frequency, n.length * spb, n.velocity, seed++);
      mixIn(out, mono, toFrame(n.beat * spb), t.gain, t.pan);
    }
  }
  for (const Sweep& s : r.sweeps) mixIn(out, renderSweep(s, s.length * spb), toFrame(s.beat * spb), s.gain, s.pan);

  size_t frames = r.lengthBeats > 0 ? toFrame(r.lengthBeats * spb) : 0;
  if (out.frames() < frames) {
    out.left.resize(frames);
    out.right.resize(frames);
  }
  lowPass(out.left, 9000);
  lowPass(out.right, 9000);
  echo(out, r.echo, spb);
  if (r.loop)
    foldLoop(out, frames);
  else
    trimEffect(out, frames);

  Loudness l = measure(out);
  if (l.gatedRms > 0) {
    double gain = kTargetRms * std::pow(10.0, r.loudnessDb / 20) / l.gatedRms;
    gain = std::min(gain, kPeakCeiling / l.peak);
    for (size_t i = 0; i < out.frames(); ++i) {
      out.left[i] = static_cast<float>(out.left[i] * gain);
      out.right[i] = static_cast<float>(out.right[i] * gain);
    }
  }
  return out;
}

}  // namespace soundgen
