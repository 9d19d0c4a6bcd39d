#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/sound/SoundSource.h"

namespace engine {

// A sound decoded into memory: float samples, stereo interleaved, at kSampleRate. Immutable
// once made, so the audio thread may read it while the main thread holds it too.
class SoundData : public SoundSource {
 public:
  // Takes interleaved stereo samples (left, right, left, ...) at kSampleRate.
  explicit SoundData(std::vector<float> interleavedStereo);

  // Decodes a file libsndfile reads (WAV, FLAC, OGG, ...); mono is spread to both sides, more
  // channels keep the first two, other rates are resampled. nullptr and *error on failure.
  static std::shared_ptr<SoundData> load(const std::filesystem::path& path, std::string* error);

  // Interleaved stereo samples.
  const std::vector<float>& samples() const { return samples_; }
  int64_t frames() const override { return static_cast<int64_t>(samples_.size() / 2); }
  std::unique_ptr<SoundReader> reader() const override;
  size_t residentBytes() const override { return samples_.size() * sizeof(float); }

  // How many frames load() makes of a file of `fileFrames` frames at `fileRate`.
  static int64_t framesAt44100(int64_t fileFrames, int fileRate);

 private:
  std::vector<float> samples_;
};

}  // namespace engine
