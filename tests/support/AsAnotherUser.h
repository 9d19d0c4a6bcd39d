#pragma once
#include <sys/fsuid.h>
#include <unistd.h>

namespace testsupport {

// While it lives, this thread's file access runs as nobody when the tests run as root, so that
// a file closed to its owner (chmod 000) is closed to the code under test too: root's own file
// access reads and writes everything. Run as anyone else, it changes nothing.
class AsAnotherUser {
 public:
  explicit AsAnotherUser(bool on = true) : on_(on && ::geteuid() == 0) {
    if (!on_) return;
    ::setfsgid(kNobody);
    ::setfsuid(kNobody);
  }
  ~AsAnotherUser() {
    if (!on_) return;
    ::setfsuid(0);
    ::setfsgid(0);
  }
  AsAnotherUser(const AsAnotherUser&) = delete;
  AsAnotherUser& operator=(const AsAnotherUser&) = delete;

 private:
  static constexpr unsigned kNobody = 65534;  // user and group
  bool on_;
};

}  // namespace testsupport
