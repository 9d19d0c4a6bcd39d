#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace app {

// A test of the real window on SDL's dummy video and audio drivers: a folder of its own holds
// the user's data and settings folders (none of the machine's household settings are read),
// and every variable a test sets is put back as it was when the test ends. A failing test's
// folder stays, to be looked at.
class DummyWindowTest : public ::testing::Test {
 protected:
  // name: the folder's name in the temporary folder; variables: the debug hooks the test sets.
  explicit DummyWindowTest(std::string name, std::vector<std::string> variables = {})
      : name_(std::move(name)), variables_(std::move(variables)) {
    for (const char* v : {"SDL_VIDEODRIVER", "SDL_AUDIODRIVER", "XDG_DATA_HOME", "XDG_CONFIG_HOME"})
      variables_.emplace_back(v);
  }

  void SetUp() override {
    ::unsetenv("TOYPHONE_DATA");
    dir_ = std::filesystem::temp_directory_path() / ("toyphone-" + name_ + "-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_ / "xdg");
    for (const auto& name : variables_)
      if (const char* v = std::getenv(name.c_str())) saved_.emplace_back(name, v);
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    ::setenv("XDG_DATA_HOME", (dir_ / "xdg").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (dir_ / "xdg-config").c_str(), 1);
  }
  void TearDown() override {
    for (const auto& name : variables_) ::unsetenv(name.c_str());
    for (const auto& [name, value] : saved_) ::setenv(name.c_str(), value.c_str(), 1);
    if (!HasFailure()) std::filesystem::remove_all(dir_);
  }

  std::filesystem::path dir_;

 private:
  std::string name_;
  std::vector<std::string> variables_;
  std::vector<std::pair<std::string, std::string>> saved_;
};

// The bug reports a window said it wrote on err (its "bug report: PNG and SCRIPT" lines), in
// the order it wrote them.
inline std::vector<std::pair<std::filesystem::path, std::filesystem::path>> reportsSaid(const std::string& err) {
  std::vector<std::pair<std::filesystem::path, std::filesystem::path>> said;
  const std::string lead = "toyphone: bug report: ", between = " and ";
  std::istringstream in(err);
  for (std::string line; std::getline(in, line);)
    if (size_t at = line.find(between); line.rfind(lead, 0) == 0 && at != std::string::npos)
      said.emplace_back(line.substr(lead.size(), at - lead.size()), line.substr(at + between.size()));
  return said;
}

}  // namespace app
