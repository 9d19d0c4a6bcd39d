#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace app {

// What the app says to a grown-up in a window run. Every line written to the run's error stream
// or to std::cerr (the store and the saved progress write there) still goes where it went, and
// also to a log file kept small (past kLogCap bytes it moves to NAME.1 and a new one starts), and
// is kept for the window's notice and for a message box when the run fails before it plays.
class ParentMessages {
 public:
  static constexpr std::uintmax_t kLogCap = std::uintmax_t{256} * 1024;

  // logFile empty, or a folder that cannot be written: no log, the rest as ever.
  ParentMessages(std::ostream& err, const std::filesystem::path& logFile);
  ~ParentMessages();
  ParentMessages(const ParentMessages&) = delete;
  ParentMessages& operator=(const ParentMessages&) = delete;

  // The error stream to write to instead of err.
  std::ostream& stream() { return *stream_; }
  // The lines said since the last call, oldest first.
  std::vector<std::string> takeNew();
  // Everything said in this run.
  std::string said() const;

  struct Sink;

 private:
  class LineTee;
  std::shared_ptr<Sink> sink_;
  std::unique_ptr<LineTee> errTee_, cerrTee_;
  std::unique_ptr<std::ostream> ownStream_;
  std::ostream* stream_;
  std::streambuf* cerrBefore_ = nullptr;
};

// The log file of the window's runs: toyphone.log in the user's data folder.
std::filesystem::path messageLogFile();

// Shows text over the desktop in a message box a parent answers with OK. With
// TOYPHONE_DEBUG_MESSAGE_BOX=FILE the text is written to FILE instead; on SDL's dummy and
// offscreen drivers (tests, no screen) nothing is shown.
void showMessageBox(const std::string& text);

}  // namespace app
