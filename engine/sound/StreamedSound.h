#pragma once
#include <filesystem>
#include <memory>

#include "engine/sound/SoundSource.h"

namespace engine {

// A long sound (music) read from its file a chunk at a time as it plays, never decoded whole:
// each playing voice opens the file and holds one chunk of it. The file must be at kSampleRate.
class StreamedSound : public SoundSource {
 public:
  // Frames read at a time: about 0.19 s of sound, 64 KB decoded.
  static constexpr int64_t kChunkFrames = 8192;

  StreamedSound(std::filesystem::path path, int64_t frames) : path_(std::move(path)), frames_(frames) {}

  int64_t frames() const override { return frames_; }
  // Opens the file for one voice (an error then is reported, and the sound plays nothing).
  std::unique_ptr<SoundReader> reader() const override;
  // Nothing is held but the chunks of the voices playing it.
  size_t residentBytes() const override { return 0; }

 private:
  std::filesystem::path path_;
  int64_t frames_;
};

}  // namespace engine
