#pragma once
// An art folder made for a test: a few SVG files and an empty symbol manifest.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace testart {

// Writes files (name, SVG text) into a folder of this process's own under the system's temporary
// folder, named for the test (test processes run side by side), and returns it.
inline std::filesystem::path folder(const std::string& name,
                                    const std::vector<std::pair<std::string, std::string>>& files) {
  auto dir = std::filesystem::temp_directory_path() / ("toyphone-" + name + "-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  for (const auto& [file, svg] : files) std::ofstream(dir / file) << svg;
  std::ofstream(dir / "symbols.json") << R"({"symbols": {}})";
  return dir;
}

}  // namespace testart
