#pragma once
#include <filesystem>

namespace engine {

// Two folders read as one: a file below `over` stands in for `base`'s of the same relative
// name, and every other file is `base`'s. One language's built art lies over the English art
// this way, so a translated picture or manifest wins and the rest stays as drawn.
struct FileOverlay {
  std::filesystem::path base;
  std::filesystem::path over;  // empty: base alone

  // Where a relative name is read from: over/name when it is a file there, else base/name.
  std::filesystem::path find(const std::filesystem::path& relative) const {
    if (!over.empty()) {
      std::error_code ec;
      std::filesystem::path candidate = over / relative;
      if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    return base / relative;
  }
};

}  // namespace engine
