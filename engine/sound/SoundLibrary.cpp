/*
 * Turns asset names into playable sounds, keeping one shared source per name. create() goes
 * through dataFor(), which opens the file once to learn its length and rate, picks streaming or
 * decoding, and caches the result in loaded_. Entries are never dropped, so a name stays bound to
 * its first source.
 */
#include "engine/sound/SoundLibrary.h"

#include <algorithm>

#include "engine/events/ErrorReporter.h"
#include "engine/sound/SoundData.h"
#include "engine/sound/SoundFile.h"
#include "engine/sound/SoundOnFirstPlay.h"
#include "engine/sound/StreamedSound.h"

namespace engine {

SoundLibrary::SoundLibrary(SoundMixer& mixer, std::filesystem::path directory)
    : mixer_(mixer), directory_(std::move(directory)) {}

bool SoundLibrary::isValidName(const std::string& name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
  });
}

bool SoundLibrary::has(const std::string& name) const {
  if (!isValidName(name)) return false;
  // A cached name counts as present without a look at the disk, even if its file has since gone.
  if (loaded_.count(name)) return true;
  std::error_code ec;
  return std::filesystem::is_regular_file(directory_ / (name + ".wav"), ec);
}

std::shared_ptr<const SoundSource> SoundLibrary::dataFor(const std::string& name) {
  if (auto it = loaded_.find(name); it != loaded_.end()) return it->second;
  if (!has(name)) return nullptr;
  const std::filesystem::path path = directory_ / (name + ".wav");
  std::string error;
  auto file = SoundFile::open(path, &error);
  // A failure is not cached, so the next create() tries the file again and reports again.
  if (!file) {
    reportError(error);
    return nullptr;
  }
  const int64_t frames = SoundData::framesAt44100(file->frames(), file->rate());
  // Only a file at the mixer's rate streams: resampling wants the whole sound.
  std::shared_ptr<const SoundSource> data;
  // At 44100 Hz the 4000 ms limit is 176400 frames: a sound of exactly that length is still
  // decoded, one frame more streams.
  if (file->rate() == SoundSource::kSampleRate && frames > SoundSource::msToFrames(kStreamLongerThanMs))
    data = std::make_shared<StreamedSound>(path, frames);
  else
    data = std::make_shared<SoundOnFirstPlay>(path, frames);
  loaded_.emplace(name, data);
  return data;
}

std::shared_ptr<Sound> SoundLibrary::create(const std::string& name) {
  auto data = dataFor(name);
  if (!data) return nullptr;
  return std::make_shared<Sound>(mixer_, name, std::move(data));
}

size_t SoundLibrary::decodedBytes() const {
  size_t bytes = 0;
  // Streamed sounds and those not yet played add 0.
  for (const auto& [name, data] : loaded_)
    bytes += data->residentBytes();
  return bytes;
}

}  // namespace engine
