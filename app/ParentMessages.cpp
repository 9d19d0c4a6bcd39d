/*
 * Copies what is written to the error streams into a shared sink while still passing it on. A tee
 * buffer sits in front of each stream's own buffer and cuts the characters into lines; the sink
 * keeps each line for the notice and the message box and appends it to a log of limited size. The
 * constructor swaps std::cerr's buffer and the destructor puts it back, so this object must
 * outlive the use of the stream it hands out.
 */
#include "app/ParentMessages.h"

#include <SDL.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iostream>
#include <mutex>
#include <streambuf>

#include "engine/device/LocalStore.h"

namespace app {

// Where the lines end up: the log file, the lines not yet taken, everything said. The audio
// thread may write too, so one lock guards it all.
struct ParentMessages::Sink {
  std::mutex lock;
  std::filesystem::path logFile;
  std::ofstream log;
  std::uintmax_t logSize = 0;
  std::vector<std::string> fresh;
  std::string said;

  void openLog() {
    std::error_code ec;
    logSize = std::filesystem::file_size(logFile, ec);
    // A log that does not exist yet also ends here, and starts at size 0.
    if (ec) logSize = 0;
    if (logSize > kLogCap) rotate();
    log.open(logFile, std::ios::app);
  }
  void rotate() {
    log.close();
    std::filesystem::path old = logFile;
    // Gives toyphone.log.1; only one older log is kept, since the next move uses the same name.
    old += ".1";
    std::error_code ec;
    std::filesystem::rename(logFile, old, ec);
    logSize = 0;
  }
  void line(const std::string& text) {
    std::lock_guard<std::mutex> held(lock);
    // Memory comes before the log, so the notice and the message box get the line even when no log
    // is open.
    said += text + "\n";
    fresh.push_back(text);
    if (!log.is_open()) return;
    char stamp[32] = "";
    std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local)) std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S ", &local);
    std::string entry = stamp + text + "\n";
    // The size is checked before writing: at 262,100 bytes a 60-byte entry would pass the cap of
    // 262,144, so it becomes the first entry of a new file.
    if (logSize + entry.size() > kLogCap) {
      rotate();
      log.open(logFile, std::ios::app);
    }
    log << entry;
    // Flushed line by line, so that the log holds the last words of a run that crashes.
    log.flush();
    logSize += entry.size();
  }
};

// Passes every character on to the stream it stood in for, and each whole line to the sink.
class ParentMessages::LineTee : public std::streambuf {
 public:
  LineTee(std::streambuf* target, std::shared_ptr<Sink> sink) : target_(target), sink_(std::move(sink)) {}
  ~LineTee() override {
    // A last line without its newline would otherwise be lost to the sink.
    if (!partial_.empty()) sink_->line(partial_);
  }

 protected:
  int_type overflow(int_type c) override {
    // An eof here carries no character; not_eof reports success, where returning eof would mean
    // failure and set the stream's bad bit.
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    char ch = traits_type::to_char_type(c);
    if (target_) target_->sputc(ch);
    take(&ch, 1);
    return c;
  }
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    if (target_) target_->sputn(s, n);
    take(s, n);
    return n;
  }
  int sync() override { return target_ ? target_->pubsync() : 0; }

 private:
  void take(const char* s, std::streamsize n) {
    for (std::streamsize i = 0; i < n; ++i) {
      if (s[i] != '\n') {
        // Text may arrive in pieces: "ab" and then "c\nd" gives the line "abc" and leaves "d"
        // waiting.
        partial_ += s[i];
        continue;
      }
      sink_->line(partial_);
      partial_.clear();
    }
  }
  std::streambuf* target_;
  std::shared_ptr<Sink> sink_;
  std::string partial_;
};

ParentMessages::ParentMessages(std::ostream& err, const std::filesystem::path& logFile)
    : sink_(std::make_shared<Sink>()) {
  if (!logFile.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(logFile.parent_path(), ec);
    sink_->logFile = logFile;
    if (!ec) sink_->openLog();
  }
  cerrBefore_ = std::cerr.rdbuf();
  cerrTee_ = std::make_unique<LineTee>(cerrBefore_, sink_);
  std::cerr.rdbuf(cerrTee_.get());
  // One tee is enough when both are the same stream; a second one in front of it would record each
  // line twice.
  if (&err == &std::cerr) {
    stream_ = &std::cerr;
  } else {
    errTee_ = std::make_unique<LineTee>(err.rdbuf(), sink_);
    ownStream_ = std::make_unique<std::ostream>(errTee_.get());
    stream_ = ownStream_.get();
  }
}

ParentMessages::~ParentMessages() {
  std::cerr.flush();
  // Must happen before the members go, because std::cerr would otherwise keep pointing at the
  // destroyed tee.
  std::cerr.rdbuf(cerrBefore_);
}

std::vector<std::string> ParentMessages::takeNew() {
  std::lock_guard<std::mutex> held(sink_->lock);
  std::vector<std::string> lines;
  // The swap empties the sink's list under the same lock, so a line is handed out once and none
  // slips in between.
  lines.swap(sink_->fresh);
  return lines;
}

std::string ParentMessages::said() const {
  std::lock_guard<std::mutex> held(sink_->lock);
  return sink_->said;
}

std::filesystem::path messageLogFile() { return engine::LocalStore::defaultDirectory() / "toyphone.log"; }

void showMessageBox(const std::string& text) {
  if (const char* file = std::getenv("TOYPHONE_DEBUG_MESSAGE_BOX"); file && *file) {
    std::ofstream(file) << text;
    return;
  }
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if (driver && (std::string(driver) == "dummy" || std::string(driver) == "offscreen")) return;
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Toy Phone", text.c_str(), nullptr);
}

}  // namespace app
