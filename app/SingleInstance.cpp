#include "app/SingleInstance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <string>

namespace app {

namespace {

volatile std::sig_atomic_t frontRequested = 0;

void onFrontRequest(int) { frontRequested = 1; }

// The holder's process id, as it wrote it into the file; 0 when it cannot be read.
pid_t holderOf(int fd) {
  char text[32] = {};
  ssize_t n = pread(fd, text, sizeof text - 1, 0);
  if (n <= 0) return 0;
  return static_cast<pid_t>(std::strtol(text, nullptr, 10));
}

}  // namespace

SingleInstance::~SingleInstance() {
  if (fd_ >= 0) ::close(fd_);  // closing lets go of the lock
}

SingleInstance::Outcome SingleInstance::acquire(std::string* why) {
  std::error_code ec;
  std::filesystem::create_directories(file_.parent_path(), ec);
  int fd = ::open(file_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    if (why) *why = "cannot make the lock file " + file_.string() + ": " + std::strerror(errno);
    return Outcome::Failed;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    Outcome outcome = Outcome::Failed;
    if (errno == EWOULDBLOCK) {
      // The holder is alive while the lock is held, so its id is its own and not a stranger's.
      if (pid_t holder = holderOf(fd); holder > 0) ::kill(holder, SIGUSR1);
      outcome = Outcome::AlreadyRunning;
    } else if (why) {
      *why = "cannot lock " + file_.string() + ": " + std::strerror(errno);
    }
    ::close(fd);
    return outcome;
  }
  struct sigaction action {};
  action.sa_handler = onFrontRequest;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGUSR1, &action, nullptr);
  std::string pid = std::to_string(::getpid()) + "\n";
  if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, pid.data(), pid.size(), 0) != static_cast<ssize_t>(pid.size())) {
    if (why) *why = "cannot write the lock file " + file_.string() + ": " + std::strerror(errno);
  }
  fd_ = fd;
  return Outcome::First;
}

bool SingleInstance::takeFrontRequest() {
  if (!frontRequested) return false;
  frontRequested = 0;
  return true;
}

}  // namespace app
