#pragma once
#include <cstdint>
#include <memory>

namespace engine {

// Reads one voice's samples as it plays. Each playing voice has its own, used by one thread at
// a time (the mixer's lock is held around every read).
class SoundReader {
 public:
  virtual ~SoundReader() = default;
  // Interleaved stereo samples (left, right, ...) from `frame` on: *count frames of them, at
  // least one and at most `most`. `frame` lies inside the sound. A sound whose file cannot be
  // read any more reads as silence.
  virtual const float* read(int64_t frame, int64_t most, int64_t* count) = 0;
};

// Sound samples, stereo at kSampleRate, however they are held: all in memory, decoded when first
// played, or read from the file as they play. Its length is known from the start and never
// changes, so the audio thread may read it while the main thread holds it too.
class SoundSource {
 public:
  static constexpr int kSampleRate = 44100;

  virtual ~SoundSource() = default;

  // Number of stereo frames.
  virtual int64_t frames() const = 0;
  // Duration in milliseconds.
  double lengthMs() const { return static_cast<double>(frames()) * 1000.0 / kSampleRate; }
  // A reader for one voice, made when it starts (on the main thread; this is where a sound
  // that waits for its first play is decoded). Null when the samples cannot be had.
  virtual std::unique_ptr<SoundReader> reader() const = 0;
  // The memory its samples take now, in bytes.
  virtual size_t residentBytes() const = 0;

  // The frame of the virtual clock's timeline at a time in microseconds (rounded).
  static int64_t microsToFrames(int64_t micros) { return (micros * 441 + 5000) / 10000; }
  // Milliseconds to a frame count (rounded).
  static int64_t msToFrames(double ms) { return static_cast<int64_t>(ms * kSampleRate / 1000.0 + 0.5); }
};

}  // namespace engine
