#include "engine/sound/SoundOnFirstPlay.h"

#include "engine/events/ErrorReporter.h"

namespace engine {

namespace {

// Reads the decoded samples, keeping them alive while it plays.
class DecodedReader : public SoundReader {
 public:
  explicit DecodedReader(std::shared_ptr<const SoundData> data) : data_(std::move(data)), memory_(data_->reader()) {}
  const float* read(int64_t frame, int64_t most, int64_t* count) override { return memory_->read(frame, most, count); }

 private:
  std::shared_ptr<const SoundData> data_;
  std::unique_ptr<SoundReader> memory_;
};

}  // namespace

std::unique_ptr<SoundReader> SoundOnFirstPlay::reader() const {
  std::lock_guard lock(mutex_);
  if (!tried_) {
    tried_ = true;
    std::string error;
    auto data = SoundData::load(path_, &error);
    if (!data) {
      reportError(error);
    } else if (data->frames() == frames_) {
      decoded_ = std::move(data);
    } else {
      // The header promised this length, which the channel has been told: a file changed
      // since is cut or padded with silence to it.
      std::vector<float> samples = data->samples();
      samples.resize(static_cast<size_t>(frames_) * 2, 0.0f);
      decoded_ = std::make_shared<SoundData>(std::move(samples));
    }
  }
  if (!decoded_) return nullptr;
  return std::make_unique<DecodedReader>(decoded_);
}

size_t SoundOnFirstPlay::residentBytes() const {
  std::lock_guard lock(mutex_);
  return decoded_ ? decoded_->residentBytes() : 0;
}

}  // namespace engine
