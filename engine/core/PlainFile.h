#pragma once
#include <filesystem>
#include <string>

namespace engine {

// Why path cannot be read as a file that ends: "PATH is a folder, not a file" or "PATH is a
// device, not a file" (/dev/zero never ends); empty for a file, a pipe or a path that is not
// there, which the reader's own open then reports.
std::string whyNotAPlainFile(const std::filesystem::path& path);

}  // namespace engine
