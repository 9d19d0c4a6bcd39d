#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A sound decoded into memory: float samples, stereo interleaved, at kSampleRate. Immutable
// once made, so the audio thread may read it while the main thread holds it too.
class SoundData {
 public:
  static constexpr int kSampleRate = 44100;

  // Takes interleaved stereo samples (left, right, left, ...) at kSampleRate.
  explicit SoundData(std::vector<float> interleavedStereo);

  // Decodes a file libsndfile reads (WAV, FLAC, OGG, ...); mono is spread to both sides, more
  // channels keep the first two, other rates are resampled. nullptr and *error on failure.
  static std::shared_ptr<SoundData> load(const std::filesystem::path& path, std::string* error);

  // Interleaved stereo samples.
  const std::vector<float>& samples() const { return samples_; }
  // Number of stereo frames.
  int64_t frames() const { return static_cast<int64_t>(samples_.size() / 2); }
  // Duration in milliseconds.
  double lengthMs() const { return static_cast<double>(frames()) * 1000.0 / kSampleRate; }

  // The frame of the virtual clock's timeline at a time in microseconds (rounded).
  static int64_t microsToFrames(int64_t micros) { return (micros * 441 + 5000) / 10000; }
  // Milliseconds to a frame count (rounded).
  static int64_t msToFrames(double ms) { return static_cast<int64_t>(ms * kSampleRate / 1000.0 + 0.5); }

 private:
  std::vector<float> samples_;
};

}  // namespace engine
