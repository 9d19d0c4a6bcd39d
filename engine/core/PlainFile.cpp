/*
 * Reads a whole file into memory under a size limit and puts failures into words that fit inside a
 * sentence. The Windows reader examines the path and then opens it; the other opens first and
 * examines the descriptor. Both start from a result whose outcome is Missing and change it once
 * they know more, and both allow one byte beyond the limit so that an oversized file shows itself.
 */
#include "engine/core/PlainFile.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace engine {

std::string whyNotAPlainFile(const std::filesystem::path& path) {
  std::error_code ec;
  auto status = std::filesystem::status(path, ec);
  if (ec) return "";
  if (std::filesystem::is_directory(status)) return path.string() + " is a folder, not a file";
  if (std::filesystem::is_character_file(status) || std::filesystem::is_block_file(status))
    return path.string() + " is a device, not a file";
  return "";
}

std::string systemError(int error) {
  std::string words = std::strerror(error);
  // The cast matters because tolower is undefined for a negative char other than EOF.
  if (!words.empty()) words[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(words[0])));
  return words;
}

namespace {

// Whole multiples of 1048576 are told in MB and the rest in bytes: 4194304 gives "4 MB", 1500000
// gives "1500000 bytes".
std::string tooLarge(std::size_t maxBytes) {
  constexpr std::size_t kMB = std::size_t{1024} * 1024;
  if (maxBytes % kMB == 0) return "it is larger than " + std::to_string(maxBytes / kMB) + " MB";
  return "it is larger than " + std::to_string(maxBytes) + " bytes";
}

}  // namespace

#ifdef _WIN32
PlainFileRead readPlainFile(const std::filesystem::path& path, std::size_t maxBytes) {
  PlainFileRead r;
  std::error_code ec;
  auto status = std::filesystem::status(path, ec);
  if (!std::filesystem::exists(status)) return r;
  if (!std::filesystem::is_regular_file(status)) {
    r.outcome = PlainFileRead::Outcome::NotAFile;
    r.why = "it is not a regular file";
    return r;
  }
  std::ifstream in(path, std::ios::binary);
  std::string text(maxBytes + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  // A file shorter than the buffer sets both eofbit and failbit, which is the normal case; failure
  // without end of file means the open or the read went wrong.
  if (!in && !in.eof()) {
    r.outcome = PlainFileRead::Outcome::Failed;
    r.why = "it could not be read";
    return r;
  }
  text.resize(static_cast<std::size_t>(in.gcount()));
  if (text.size() > maxBytes) {
    r.outcome = PlainFileRead::Outcome::TooLarge;
    r.why = tooLarge(maxBytes);
    return r;
  }
  r.outcome = PlainFileRead::Outcome::Read;
  r.text = std::move(text);
  return r;
}
#else
PlainFileRead readPlainFile(const std::filesystem::path& path, std::size_t maxBytes) {
  PlainFileRead r;
  auto failed = [&r](PlainFileRead::Outcome outcome, std::string why) {
    r.outcome = outcome;
    r.why = std::move(why);
    return r;
  };
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return r;
    // The words are built before the return runs any clean-up, so errno is still the failing
    // call's.
    return failed(PlainFileRead::Outcome::Failed, systemError(errno));
  }
  struct FdCloser {
    int fd;
    ~FdCloser() { ::close(fd); }
  } closer{fd};
  struct stat st {};
  if (::fstat(fd, &st) != 0) return failed(PlainFileRead::Outcome::Failed, systemError(errno));
  if (!S_ISREG(st.st_mode)) return failed(PlainFileRead::Outcome::NotAFile, "it is not a regular file");
  if (static_cast<unsigned long long>(st.st_size) > maxBytes)
    return failed(PlainFileRead::Outcome::TooLarge, tooLarge(maxBytes));
  // The file may grow while it is read: one byte past the limit tells.
  std::string text(static_cast<std::size_t>(st.st_size) + 1, '\0');
  std::size_t done = 0;
  for (;;) {
    // A full buffer must grow before the next read: asking for zero bytes would return 0 and pass
    // for the end of the file. A 10-byte file starts with 11 bytes; if it grows to fill them, the
    // buffer becomes 4118, or maxBytes + 1 if that is less.
    if (done == text.size()) {
      if (text.size() > maxBytes) break;
      text.resize(std::min(maxBytes + 1, text.size() * 2 + 4096));
    }
    ssize_t n = ::read(fd, text.data() + done, text.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return failed(PlainFileRead::Outcome::Failed, systemError(errno));
    }
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  if (done > maxBytes) return failed(PlainFileRead::Outcome::TooLarge, tooLarge(maxBytes));
  text.resize(done);
  r.outcome = PlainFileRead::Outcome::Read;
  r.text = std::move(text);
  return r;
}
#endif

}  // namespace engine
