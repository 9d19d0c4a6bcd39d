#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/App.h"

namespace app {

// The whole program as the command line runs it (headless unless told), in a folder of its own
// for the files a test writes; what it printed is kept in out_ and err_.
class AppRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ::unsetenv("TOYPHONE_DATA");
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::filesystem::temp_directory_path() /
           ("toyphone-" + std::string(info->test_suite_name()) + "-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  int run(std::vector<std::string> args) {
    out_.str(""), err_.str("");
    return runApp(args, out_, err_);
  }
  // Writes text to a file of the test's folder; returns its path.
  std::string file(const std::string& name, const std::string& text) {
    std::filesystem::path f = dir_ / name;
    std::ofstream(f) << text;
    return f.string();
  }
  static std::string read(const std::filesystem::path& f) {
    std::ifstream in(f);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::string path(const std::string& name) const { return (dir_ / name).string(); }

  std::filesystem::path dir_;
  std::ostringstream out_, err_;
};

}  // namespace app
