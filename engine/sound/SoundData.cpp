/*
 * Keeps a whole sound in memory as interleaved stereo floats and hands out readers over it. load()
 * reads the file in one go, resamples it when its rate is not kSampleRate, and returns null if it
 * cannot be opened or read.
 */
#include "engine/sound/SoundData.h"

#include <algorithm>
#include <cmath>

#include "engine/sound/SoundFile.h"

namespace engine {

namespace {

// Reads straight from the samples in memory.
class MemoryReader : public SoundReader {
 public:
  MemoryReader(const float* samples, int64_t frames) : samples_(samples), frames_(frames) {}
  // Returns a pointer into the samples without copying. The frame must not exceed frames_, or
  // count turns negative; at frames_ it is 0.
  const float* read(int64_t frame, int64_t most, int64_t* count) override {
    *count = std::min(most, frames_ - frame);
    return samples_ + 2 * frame;
  }

 private:
  const float* samples_;
  int64_t frames_;
};

}  // namespace

std::unique_ptr<SoundReader> SoundData::reader() const {
  // The reader holds a bare pointer, so this SoundData must outlive it.
  return std::make_unique<MemoryReader>(samples_.data(), frames());
}

int64_t SoundData::framesAt44100(int64_t fileFrames, int fileRate) {
  if (fileRate == kSampleRate) return fileFrames;
  double step = static_cast<double>(fileRate) / kSampleRate;
  // Rounding down keeps every resampled position inside the file: 1000 frames at 48000 give 918,
  // and the last one reads near frame 998.
  return static_cast<int64_t>(std::floor(static_cast<double>(fileFrames) / step));
}

SoundData::SoundData(std::vector<float> interleavedStereo) : samples_(std::move(interleavedStereo)) {
  // Drops an unpaired last sample, so that every frame has a left and a right.
  if (samples_.size() % 2) samples_.pop_back();
}

std::shared_ptr<SoundData> SoundData::load(const std::filesystem::path& path, std::string* error) {
  auto file = SoundFile::open(path, error);
  if (!file) return nullptr;
  std::vector<float> stereo;
  const int64_t got = file->readStereo(0, file->frames(), stereo);
  if (got < 0) {
    if (error) *error = "cannot load sound " + path.string() + ": read error";
    return nullptr;
  }
  const int rate = file->rate();
  if (rate == kSampleRate) return std::make_shared<SoundData>(std::move(stereo));

  // Linear interpolation is plenty for the short effects this would ever apply to.
  double step = static_cast<double>(rate) / kSampleRate;
  auto outFrames = static_cast<size_t>(framesAt44100(got, rate));
  std::vector<float> resampled(outFrames * 2);
  for (size_t i = 0; i < outFrames; ++i) {
    double at = static_cast<double>(i) * step;
    auto j = static_cast<size_t>(at);
    // The last frame has no successor and is blended with itself. With 2 frames at 22050, output
    // frame 3 falls at 1.5, so j and k are both 1.
    size_t k = j + 1 < static_cast<size_t>(got) ? j + 1 : j;
    auto f = static_cast<float>(at - static_cast<double>(j));
    for (int c = 0; c < 2; ++c) resampled[2 * i + c] = stereo[2 * j + c] * (1 - f) + stereo[2 * k + c] * f;
  }
  return std::make_shared<SoundData>(std::move(resampled));
}

}  // namespace engine
