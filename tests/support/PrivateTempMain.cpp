// The main of every GoogleTest binary: each test process gets a temporary folder of its own,
// named in TMPDIR (which std::filesystem::temp_directory_path and the programs a test starts
// read), and removes it when the tests end. Tests then make their files where they like inside
// it, and a run leaves nothing behind in the machine's temporary folder.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

class PrivateTempFolder : public testing::Environment {
 public:
  void SetUp() override {
    const char* outer = getenv("TMPDIR");
    std::string pattern = std::string(outer && *outer ? outer : "/tmp") + "/toyphone-test-XXXXXX";
    if (!mkdtemp(pattern.data())) {
      std::perror("toyphone tests: cannot make a private temporary folder");
      return;  // the tests then use the machine's temporary folder
    }
    // Open to every user, as the machine's temporary folder is: a test may drop its rights to
    // see what another user of the computer can do.
    chmod(pattern.c_str(), 01777);
    folder_ = pattern;
    setenv("TMPDIR", folder_.c_str(), 1);
  }
  void TearDown() override {
    if (folder_.empty()) return;
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
    if (ec) std::fprintf(stderr, "toyphone tests: cannot remove %s: %s\n", folder_.c_str(), ec.message().c_str());
  }

 private:
  std::string folder_;
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  testing::AddGlobalTestEnvironment(new PrivateTempFolder);  // GoogleTest owns it
  return RUN_ALL_TESTS();
}
