/*
 * Turns asset names into Sounds, opening each file once to choose how its samples are held. create
 * gets the source from dataFor, which looks in loaded_ first and otherwise finds the file, reads
 * its length and rate, and keeps the new source there. Later Sounds of that name share it.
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
  // Dots and slashes fail this test, so a name cannot form a path out of directory_.
  return !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
  });
}

std::filesystem::path SoundLibrary::fileFor(const std::string& name) const {
  if (!isValidName(name)) return {};
  std::error_code ec;
  for (const char* extension : {".wav", ".ogg"}) {
    auto path = directory_ / (name + extension);
    // With the error code passed in, a path that cannot be examined counts as absent instead of
    // throwing.
    if (std::filesystem::is_regular_file(path, ec)) return path;
  }
  return {};
}

bool SoundLibrary::has(const std::string& name) const {
  if (!isValidName(name)) return false;
  return loaded_.count(name) || !fileFor(name).empty();
}

std::shared_ptr<const SoundSource> SoundLibrary::dataFor(const std::string& name) {
  if (auto it = loaded_.find(name); it != loaded_.end()) return it->second;
  const std::filesystem::path path = fileFor(name);
  // Neither failure is remembered, so a later call looks for the file again; only a file that is
  // found but cannot be opened is reported.
  if (path.empty()) return nullptr;
  std::string error;
  auto file = SoundFile::open(path, &error);
  if (!file) {
    reportError(error);
    return nullptr;
  }
  const int64_t frames = SoundData::framesAt44100(file->frames(), file->rate());
  // Only a file at the mixer's rate streams: resampling wants the whole sound. A compressed file
  // streams whatever its length: it is kept small and decoded as it plays.
  const bool compressed = path.extension() != ".wav";
  std::shared_ptr<const SoundSource> data;
  // At the mixer's rate a 5 second WAV streams and a 3 second one does not.
  if (file->rate() == SoundSource::kSampleRate && (compressed || frames > SoundSource::msToFrames(kStreamLongerThanMs)))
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
  for (const auto& [name, data] : loaded_) bytes += data->residentBytes();
  return bytes;
}

}  // namespace engine
