#pragma once
#include <filesystem>
#include <string>

namespace app {

// One phone per user on a desktop. The first copy holds a lock on a file (with its process id
// in it) for as long as it runs; a later copy finds the lock taken, asks the holder to come to
// the front (SIGUSR1) and ends. The lock goes with the process, so a crash leaves none behind.
class SingleInstance {
 public:
  enum class Outcome { First, AlreadyRunning, Failed };

  explicit SingleInstance(std::filesystem::path lockFile) : file_(std::move(lockFile)) {}
  ~SingleInstance();
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  // Takes the lock, or, when another copy holds it, asks that copy to the front. Failed (with
  // *why) when the file cannot be made: the phone then runs without the lock.
  Outcome acquire(std::string* why);

  // Whether a later copy has asked this process to the front since the last call.
  static bool takeFrontRequest();

 private:
  std::filesystem::path file_;
  int fd_ = -1;
};

}  // namespace app
