/*
 * Classifies a path by its file status, which follows symbolic links, so a link to a folder is
 * reported as a folder.
 */
#include "engine/core/PlainFile.h"

namespace engine {

std::string whyNotAPlainFile(const std::filesystem::path& path) {
  std::error_code ec;
  auto status = std::filesystem::status(path, ec);
  if (ec) return "";
  if (std::filesystem::is_directory(status)) return path.string() + " is a folder, not a file";
  if (std::filesystem::is_character_file(status) || std::filesystem::is_block_file(status))
    return path.string() + " is a device, not a file";
  return "";
}

}  // namespace engine
