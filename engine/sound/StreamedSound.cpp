#include "engine/sound/StreamedSound.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/events/ErrorReporter.h"
#include "engine/sound/SoundFile.h"

namespace engine {

namespace {

// One voice's window on the file: the chunk that holds the frame asked for, read when the
// voice moves past the one it has (on to the next, or back to where its loop starts).
class ChunkReader : public SoundReader {
 public:
  ChunkReader(std::unique_ptr<SoundFile> file, int64_t frames) : file_(std::move(file)), frames_(frames) {}

  const float* read(int64_t frame, int64_t most, int64_t* count) override {
    if (frame < first_ || frame >= first_ + held()) fill(frame);
    *count = std::min(most, first_ + held() - frame);
    return chunk_.data() + 2 * (frame - first_);
  }

 private:
  int64_t held() const { return static_cast<int64_t>(chunk_.size() / 2); }

  void fill(int64_t frame) {
    first_ = frame;
    const int64_t want = std::min(StreamedSound::kChunkFrames, frames_ - frame);
    if (file_->readStereo(frame, want, chunk_) < want) chunk_.assign(static_cast<size_t>(want) * 2, 0.0f);
  }

  std::unique_ptr<SoundFile> file_;
  int64_t frames_;
  int64_t first_ = 0;
  std::vector<float> chunk_;
};

}  // namespace

std::unique_ptr<SoundReader> StreamedSound::reader() const {
  std::string error;
  auto file = SoundFile::open(path_, &error);
  if (!file) {
    reportError(error);
    return nullptr;
  }
  return std::make_unique<ChunkReader>(std::move(file), frames_);
}

}  // namespace engine
