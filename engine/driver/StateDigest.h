#pragma once
#include <cstdint>
#include <filesystem>
#include <fstream>

namespace engine {

class Engine;

// A fingerprint of what a run has come to: the clock, the frame count, the random source, the
// pointer, the sounds playing, the pending timers and tweens, and every display object on the
// stage (its name, place, turn, scale, alpha, visibility, frame and text). Two runs that agree
// on it frame after frame have done the same; the first frame where they differ is where a
// replay parted from its recording. Reading it changes nothing.
uint64_t stateDigest(Engine& engine);

// Writes "FRAME DIGEST" (hexadecimal) to a file at the end of every display frame, through the
// engine's frame-end hook, for as long as it lives; when it goes, "end FRAME DIGEST" for the
// state then, and the stage as then shown beside the file, FILE.png. A window and its replay
// write the same lines and the same picture when the replay is exact.
class DigestLog {
 public:
  DigestLog(Engine& engine, const std::filesystem::path& file);
  ~DigestLog();
  DigestLog(const DigestLog&) = delete;
  DigestLog& operator=(const DigestLog&) = delete;

 private:
  Engine& engine_;
  std::filesystem::path file_;
  std::ofstream out_;
};

}  // namespace engine
