/*
 * Creates several SingleInstance objects on one lock file and follows the lock from the first
 * holder to the next, with the request to come to the front that a refused copy sends. It ends
 * with a path where no lock can be made.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "app/SingleInstance.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// Two copies in one process stand for two processes: a lock is held by an open file, not a pid.
TEST(SingleInstance, ASecondCopyFindsTheFirstAsksItToTheFrontAndTheLockGoesWithIt) {
  fs::path dir = fs::temp_directory_path() / ("toyphone-lock-" + std::to_string(::getpid()));
  fs::path file = dir / "data" / "toyphone.lock";
  std::string why;
  // takeFrontRequest is static, so a request left from earlier would be taken for this test's; it
  // is cleared first.
  SingleInstance::takeFrontRequest();
  {
    SingleInstance first(file);
    ASSERT_EQ(first.acquire(&why), SingleInstance::Outcome::First) << why;
    std::ifstream in(file);
    pid_t written = 0;
    in >> written;
    EXPECT_EQ(written, ::getpid());
    EXPECT_FALSE(SingleInstance::takeFrontRequest());

    SingleInstance second(file);
    EXPECT_EQ(second.acquire(&why), SingleInstance::Outcome::AlreadyRunning);
    bool asked = false;
    // The request may arrive a little later, so it is polled for about half a second, 100 tries 5
    // ms apart.
    for (int i = 0; i < 100 && !asked; i++) {
      asked = SingleInstance::takeFrontRequest();
      if (!asked) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(asked);
    EXPECT_FALSE(SingleInstance::takeFrontRequest()) << "one request, taken once";
  }
  // The block above has destroyed both copies, so the same file can be locked anew.
  SingleInstance afterwards(file);
  EXPECT_EQ(afterwards.acquire(&why), SingleInstance::Outcome::First) << "the lock left with the first copy";

  SingleInstance nowhere("/proc/no-such-place/toyphone.lock");
  EXPECT_EQ(nowhere.acquire(&why), SingleInstance::Outcome::Failed);
  EXPECT_NE(why.find("/proc/no-such-place/toyphone.lock"), std::string::npos) << why;
  fs::remove_all(dir);
}

}  // namespace
}  // namespace app
