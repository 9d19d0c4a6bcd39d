#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/sound/Sound.h"
#include "engine/sound/SoundMixer.h"
#include "engine/sound/SoundSource.h"

namespace engine {

// The sound assets of a folder, made by name: "ring" is directory/ring.wav, else ring.ogg. Making a
// Sound reads the file's header only. A short WAV (an effect) is decoded when first played and
// kept, its samples shared by every Sound made from it; a long one (music) and any Ogg file are
// read from the file as they play and never decoded whole. The mixer must outlive the library (the Sounds it makes may
// outlive both).
class SoundLibrary {
 public:
  SoundLibrary(SoundMixer& mixer, std::filesystem::path directory);

  // A new Sound for NAME, or nullptr when the name is not [A-Za-z0-9_]+ or there is no such
  // file (a file that fails to decode is reported through reportError).
  std::shared_ptr<Sound> create(const std::string& name);
  // Whether create(name) would find a file.
  bool has(const std::string& name) const;
  // Sounds longer than this are streamed; an effect is far shorter, a music loop far longer.
  static constexpr double kStreamLongerThanMs = 4000;

  // The memory the decoded sounds take, in bytes (what a soak's plateau is partly made of).
  size_t decodedBytes() const;

  // Whether a name is a plain asset name, which cannot reach outside the folder.
  static bool isValidName(const std::string& name);

 private:
  std::shared_ptr<const SoundSource> dataFor(const std::string& name);
  // The file NAME.wav or NAME.ogg, or empty.
  std::filesystem::path fileFor(const std::string& name) const;

  SoundMixer& mixer_;
  std::filesystem::path directory_;
  std::map<std::string, std::shared_ptr<const SoundSource>> loaded_;
};

}  // namespace engine
