/*
 * Reads an audio file through libsndfile as interleaved stereo floats. open() checks the header
 * before an object exists, so readStereo() can count on at least one channel. Reads share one
 * cursor and one scratch buffer, so calls on an instance must not overlap.
 */
#include "engine/sound/SoundFile.h"

#include <sndfile.h>

#include <algorithm>

namespace engine {

std::unique_ptr<SoundFile> SoundFile::open(const std::filesystem::path& path, std::string* error) {
  auto fail = [&](const std::string& why) -> std::unique_ptr<SoundFile> {
    if (error) *error = "cannot load sound " + path.string() + ": " + why;
    return nullptr;
  };
  SF_INFO info{};
  SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
  if (!file) return fail(sf_strerror(nullptr));
  if (info.channels < 1 || info.samplerate < 1) {
    sf_close(file);
    return fail("no audio channels");
  }
  return std::unique_ptr<SoundFile>(new SoundFile(file, info.frames, info.samplerate, info.channels));
}

SoundFile::~SoundFile() { sf_close(file_); }

int64_t SoundFile::readStereo(int64_t frame, int64_t count, std::vector<float>& stereo) {
  // In a file of 1000 frames, 200 asked for from frame 900 become 100.
  count = std::clamp<int64_t>(count, 0, std::max<int64_t>(frames_ - frame, 0));
  // position_ mirrors libsndfile's own cursor, so back-to-back reads skip the seek.
  if (frame != position_) {
    if (sf_seek(file_, frame, SEEK_SET) < 0) return -1;
    position_ = frame;
  }
  raw_.resize(static_cast<size_t>(count) * channels_);
  sf_count_t got = count > 0 ? sf_readf_float(file_, raw_.data(), count) : 0;
  if (got < 0) return -1;
  position_ += got;
  stereo.resize(static_cast<size_t>(got) * 2);
  for (sf_count_t i = 0; i < got; ++i) {
    const float* f = &raw_[static_cast<size_t>(i) * channels_];
    stereo[2 * i] = f[0];
    stereo[2 * i + 1] = channels_ > 1 ? f[1] : f[0];
  }
  return got;
}

}  // namespace engine
