#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// The words of one language: every text the program shows, by its context (a stable dotted id)
// and its source text, read from a compiled message catalogue (the gettext .mo format). An
// empty catalogue is the source language: each lookup gives the source text back, so a text
// without a translation still shows.
class Catalogue {
 public:
  Catalogue() = default;

  // Reads a compiled catalogue from its bytes. Returns false with *error saying what is wrong
  // (a short file, a bad magic number, a string past the end) and leaves this catalogue as it was.
  bool loadBytes(std::string_view bytes, std::string* error = nullptr);
  // Reads the file at path; a missing or unreadable file is an error too.
  bool loadFile(const std::filesystem::path& path, std::string* error = nullptr);

  // The translation of source in context, else source itself.
  std::string tr(std::string_view context, std::string_view source) const;
  // The translation of the entry with this context, whatever its source; empty when there is none.
  std::string byContext(std::string_view context) const;

  // The language the catalogue's header names ("de"), empty for the source language.
  const std::string& language() const { return language_; }
  // How many translated entries it holds (the header not counted).
  size_t size() const { return entries_.size(); }

 private:
  std::map<std::string, std::string, std::less<>> entries_;  // context \x04 source → translation
  std::map<std::string, std::string, std::less<>> byContext_;
  std::string language_;
};

// A text with its marks filled in: each "{name}" of form becomes the value given for name, so a
// translation may put the values where its language wants them ("{a} plus {b}").
std::string fillIn(const std::string& form, const std::vector<std::pair<std::string_view, std::string>>& values);

}  // namespace engine
