#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace bench {

// A temporary art folder holding a set of SVG pictures drawn like children's-game art
// (rounded shapes, linear and radial gradients, 3 px outlines) and an empty symbol manifest.
// The folder and its files are removed when the object goes.
class BenchArt {
 public:
  BenchArt();
  ~BenchArt();
  BenchArt(const BenchArt&) = delete;
  BenchArt& operator=(const BenchArt&) = delete;

  const std::filesystem::path& root() const { return root_; }
  // The picture files (relative to root), the full-stage background first.
  const std::vector<std::string>& files() const { return files_; }
  // The 480 x 800 backdrop.
  static constexpr const char* kBackground = "backdrop.svg";

 private:
  std::filesystem::path root_;
  std::vector<std::string> files_;
};

}  // namespace bench
