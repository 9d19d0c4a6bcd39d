/*
 * Keeps one temporary folder per process in a function-local static: the first call makes it, and
 * its destructor removes it at normal exit.
 */
#include "tests/fuzz/ScratchFolder.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace fuzz {

namespace {

struct Folder {
  std::filesystem::path path;
  Folder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "toyphone-fuzz-XXXXXX").string();
    // mkdtemp replaces the X's in pattern in place, so path can be set only afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch folder");
    path = pattern;
  }
  ~Folder() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};

}  // namespace

const std::filesystem::path& scratchFolder() {
  static Folder folder;
  return folder.path;
}

std::filesystem::path writeScratch(const std::string& name, const uint8_t* data, size_t size) {
  std::filesystem::path file = scratchFolder() / name;
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  return file;
}

}  // namespace fuzz
