#pragma once
#include <filesystem>
#include <string>

namespace parent {

// The user's settings file as a person wrote it, changed one key at a time: the key's line is
// edited in place (its last one, the one that counts), a new key is added at the end, and every
// other line, comment and blank line stays as it was.
//
// Writing goes to a temporary file beside the real one, which is then renamed over it: a crash
// or a full disk part-way leaves the old file whole.
class SettingsFile {
 public:
  explicit SettingsFile(std::filesystem::path path) : path_(std::move(path)) {}

  // The text with key set to value ("key = value", quoted when the value is empty or has
  // spaces at its ends). The value is not checked here.
  static std::string withSetting(const std::string& text, const std::string& key, const std::string& value);

  // Sets key to value in the file (creating the file and its folder when missing). Returns false
  // with *error (if given) naming the file and what failed; the old file is then unchanged.
  bool write(const std::string& key, const std::string& value, std::string* error = nullptr) const;

  // The two steps of a write, apart: the whole new text into the temporary file (returned), then
  // the rename that puts it in place.
  bool writeTemporary(const std::string& text, std::filesystem::path* temporary, std::string* error) const;
  bool replaceWith(const std::filesystem::path& temporary, std::string* error) const;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace parent
