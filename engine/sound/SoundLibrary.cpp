#include "engine/sound/SoundLibrary.h"

#include <algorithm>

#include "engine/events/ErrorReporter.h"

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
  if (loaded_.count(name)) return true;
  std::error_code ec;
  return std::filesystem::is_regular_file(directory_ / (name + ".wav"), ec);
}

std::shared_ptr<const SoundData> SoundLibrary::dataFor(const std::string& name) {
  if (auto it = loaded_.find(name); it != loaded_.end()) return it->second;
  if (!has(name)) return nullptr;
  std::string error;
  std::shared_ptr<const SoundData> data = SoundData::load(directory_ / (name + ".wav"), &error);
  if (!data) {
    reportError(error);
    return nullptr;
  }
  loaded_.emplace(name, data);
  return data;
}

std::shared_ptr<Sound> SoundLibrary::create(const std::string& name) {
  auto data = dataFor(name);
  if (!data) return nullptr;
  return std::make_shared<Sound>(mixer_, name, std::move(data));
}

void SoundLibrary::preloadAll() {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(directory_, ec)) {
    const std::filesystem::path& p = entry.path();
    if (p.extension() == ".wav" && isValidName(p.stem().string())) dataFor(p.stem().string());
  }
}

size_t SoundLibrary::decodedBytes() const {
  size_t bytes = 0;
  for (const auto& [name, data] : loaded_)
    if (data) bytes += data->samples().size() * sizeof(float);
  return bytes;
}

}  // namespace engine
