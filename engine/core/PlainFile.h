#pragma once
#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

// Why path cannot be read as a file that ends: "PATH is a folder, not a file" or "PATH is a
// device, not a file" (/dev/zero never ends); empty for a file, a pipe or a path that is not
// there, which the reader's own open then reports.
std::string whyNotAPlainFile(const std::filesystem::path& path);

// What reading a file whole found.
struct PlainFileRead {
  enum class Outcome {
    Read,      // text holds the whole file
    Missing,   // nothing is there
    NotAFile,  // a folder, a device, a pipe or a socket is there (after following links)
    TooLarge,  // a regular file longer than the limit
    Failed,    // something is there but could not be read: why says what the system said
  };
  Outcome outcome = Outcome::Missing;
  std::string text;
  // For every outcome but Read and Missing, in words that finish "the file could not be used
  // (...)": "it is not a regular file", "it is larger than 4 MB", "permission denied".
  std::string why;
};

// Reads path whole when it is a regular file (links followed) of at most maxBytes. The file is
// opened without blocking, so a pipe in its place is refused rather than waited on, and the
// checks are made on what was opened, not on a name that may change in between.
PlainFileRead readPlainFile(const std::filesystem::path& path, std::size_t maxBytes);

// The system's words for an errno value, starting in lower case to sit inside a sentence:
// "permission denied", "file too large".
std::string systemError(int error);

}  // namespace engine
