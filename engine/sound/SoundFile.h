#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

typedef struct sf_private_tag SNDFILE;

namespace engine {

// An open sound file (anything libsndfile reads), read as stereo: mono is spread to both sides,
// more channels keep the first two. Opening reads the header only.
class SoundFile {
 public:
  // The file open, or null and *error (naming the path) when it cannot be read as sound.
  static std::unique_ptr<SoundFile> open(const std::filesystem::path& path, std::string* error);
  ~SoundFile();
  SoundFile(const SoundFile&) = delete;
  SoundFile& operator=(const SoundFile&) = delete;

  int64_t frames() const { return frames_; }
  int rate() const { return rate_; }

  // Reads up to `count` frames from `frame` on into `stereo` (resized to 2 × the frames read,
  // interleaved). Returns the frames read, or -1 on a read error.
  int64_t readStereo(int64_t frame, int64_t count, std::vector<float>& stereo);

 private:
  SoundFile(SNDFILE* file, int64_t frames, int rate, int channels)
      : file_(file), frames_(frames), rate_(rate), channels_(channels) {}

  SNDFILE* file_;
  int64_t frames_;
  int rate_, channels_;
  int64_t position_ = 0;
  std::vector<float> raw_;
};

}  // namespace engine
