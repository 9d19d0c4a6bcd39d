#pragma once
#include <filesystem>
#include <memory>
#include <mutex>

#include "engine/sound/SoundData.h"
#include "engine/sound/SoundSource.h"

namespace engine {

// A short sound file, decoded into memory when it is first played and kept from then on, so a
// sound that is never played takes no memory. Its length comes from the file's header.
class SoundOnFirstPlay : public SoundSource {
 public:
  SoundOnFirstPlay(std::filesystem::path path, int64_t frames) : path_(std::move(path)), frames_(frames) {}

  int64_t frames() const override { return frames_; }
  // Decodes the file on the first call (an error then is reported, and the sound plays nothing).
  std::unique_ptr<SoundReader> reader() const override;
  size_t residentBytes() const override;

 private:
  std::filesystem::path path_;
  int64_t frames_;
  mutable std::mutex mutex_;
  mutable std::shared_ptr<const SoundData> decoded_;
  mutable bool tried_ = false;
};

}  // namespace engine
