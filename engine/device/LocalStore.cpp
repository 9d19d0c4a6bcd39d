#include "engine/device/LocalStore.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <system_error>

#include "engine/core/PlainFile.h"

#ifdef _WIN32
#include <cstdio>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#endif

namespace engine {

namespace {

std::string percentEncode(const std::string& s) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  out.reserve(s.size());
  for (unsigned char c : s) {
    bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    if (plain) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 0xF];
    }
  }
  return out;
}

#ifdef _WIN32
bool writeAtomically(const std::filesystem::path& file, const std::string& bytes) {
  std::filesystem::path tmp = file;
  tmp += ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) || !out.flush()) {
      std::error_code ec;
      std::filesystem::remove(tmp, ec);
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(tmp, file, ec);  // replaces an existing file
  if (ec) std::filesystem::remove(tmp, ec);
  return !ec;
}
#else
// Past the file-size limit (ulimit -f) a write raises SIGXFSZ, whose default ends the process
// (and leaves the temporary file behind); ignored, the write fails with EFBIG and is reported
// as a failed save. A handler someone else installed is left alone.
void ignoreFileSizeSignal() {
  static const bool done = [] {
    struct sigaction now {};
    if (::sigaction(SIGXFSZ, nullptr, &now) == 0 && now.sa_handler == SIG_DFL) std::signal(SIGXFSZ, SIG_IGN);
    return true;
  }();
  (void)done;
}

constexpr const char* kTemporaryMark = ".tmp-";

// The temporary files of writes cut short: ".NAME.json.tmp-XXXXXX" that no live writer holds.
// A writer holds a lock on its temporary file from the moment it makes it, and the system drops
// the lock with the process, so a file whose lock can be taken belongs to nobody.
void removeStaleTemporaries(const std::filesystem::path& directory) {
  std::error_code ec;
  std::filesystem::directory_iterator it(directory, ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (name.size() < 2 || name[0] != '.' || name.find(std::string(".json") + kTemporaryMark) == std::string::npos)
      continue;
    int fd = ::open(it->path().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
      ::unlink(it->path().c_str());
    ::close(fd);
  }
}

// The bytes go to a fresh temporary file beside the target, reach the disk, and only then
// replace the target by rename, which is atomic within one directory: a crash leaves either
// the old file or the new one, never a mix.
bool writeAtomically(const std::filesystem::path& file, const std::string& bytes) {
  ignoreFileSizeSignal();
  std::string tmpName = (file.parent_path() / ("." + file.filename().string() + kTemporaryMark + "XXXXXX")).string();
  int fd = ::mkstemp(tmpName.data());
  if (fd < 0) return false;
  // Ours while we live: removeStaleTemporaries leaves it alone.
  ::flock(fd, LOCK_EX | LOCK_NB);
  bool ok = true;
  size_t done = 0;
  while (ok && done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno != EINTR) ok = false;
    } else {
      done += static_cast<size_t>(n);
    }
  }
  if (ok && ::fsync(fd) != 0) ok = false;
  if (::close(fd) != 0) ok = false;
  if (ok && ::rename(tmpName.c_str(), file.c_str()) != 0) ok = false;
  if (!ok) {
    int why = errno;  // what the caller reports, not the clean-up's
    ::unlink(tmpName.c_str());
    errno = why;
    return false;
  }
  // Make the rename itself durable; a failure here does not undo the write.
  int dir = ::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}
#endif

// How deep arrays and objects nest in JSON text, counted without parsing (brackets inside texts
// do not count), so that a file nested too deep is never built into a value.
int nestingDepth(const std::string& text) {
  int depth = 0, deepest = 0;
  bool inText = false;
  for (size_t i = 0; i < text.size(); i++) {
    char c = text[i];
    if (inText) {
      if (c == '\\')
        i++;
      else if (c == '"')
        inText = false;
    } else if (c == '"') {
      inText = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
    } else if (c == ']' || c == '}') {
      depth--;
    }
  }
  return deepest;
}

}  // namespace

LocalRecord::LocalRecord(LocalStore& store, std::string name, std::string path, std::filesystem::path file)
    : store_(store), name_(std::move(name)), path_(std::move(path)), file_(std::move(file)) {}

nlohmann::json& LocalRecord::data() {
  if (!data_.is_object()) data_ = nlohmann::json::object();
  return data_;
}

void LocalRecord::load() {
  data_ = nlohmann::json::object();
  found_ = Found::Nothing;
  if (file_.empty()) return;
  PlainFileRead file = readPlainFile(file_, LocalStore::kMaxFileBytes);
  switch (file.outcome) {
    case PlainFileRead::Outcome::Missing: return;
    case PlainFileRead::Outcome::Failed:
      found_ = Found::Unreadable;
      why_ = file.why;
      return;
    case PlainFileRead::Outcome::NotAFile:
    case PlainFileRead::Outcome::TooLarge: return damaged(file.why);
    case PlainFileRead::Outcome::Read: break;
  }
  if (nestingDepth(file.text) > LocalStore::kMaxDepth)
    return damaged("it nests deeper than " + std::to_string(LocalStore::kMaxDepth) + " levels");
  nlohmann::json parsed = nlohmann::json::parse(file.text, nullptr, /*allow_exceptions=*/false);
  if (parsed.is_discarded()) return damaged("it is not readable JSON");
  if (!parsed.is_object()) return damaged("it holds no record");
  data_ = std::move(parsed);
  found_ = Found::Record;
}

void LocalRecord::damaged(std::string why) {
  found_ = Found::Damaged;
  why_ = std::move(why);
}

bool LocalRecord::flush() {
  if (file_.empty()) {
    data();
    return true;
  }
  std::string why;
  if (write(&why)) return true;
  store_.cannotWrite(why);
  return false;
}

bool LocalRecord::write(std::string* why) {
  nlohmann::json& d = data();
  if (found_ == Found::Unreadable) {
    // Whatever it holds may be the child's progress: never replace what we could not read.
    *why = file_.filename().string() + " could not be read (" + why_ + ") and is left as it is";
    return false;
  }
  std::error_code ec;
  std::filesystem::create_directories(file_.parent_path(), ec);
  if (ec) {
    *why = ec.message();
    return false;
  }
  if (found_ == Found::Damaged) {
    // What could not be read may still be mended by hand: it goes aside, not away.
    std::filesystem::path kept = file_;
    kept += ".damaged";
    std::filesystem::rename(file_, kept, ec);
    if (ec && std::filesystem::exists(file_)) {
      *why = "cannot keep the damaged " + file_.filename().string() + ": " + ec.message();
      return false;
    }
    found_ = Found::Nothing;
  }
  // Replace bad UTF-8 rather than throw: a flush must never take the app down.
  std::string bytes = d.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
  if (writeAtomically(file_, bytes)) {
    found_ = Found::Record;
    return true;
  }
  *why = systemError(errno);
  return false;
}

bool LocalRecord::clear() {
  data_ = nlohmann::json::object();
  if (file_.empty()) return true;
  if (found_ == Found::Unreadable) return false;
  std::error_code ec;
  std::filesystem::remove(file_, ec);
  if (!ec) found_ = Found::Nothing;
  return !ec;
}

LocalStore::LocalStore(std::filesystem::path directory) : directory_(std::move(directory)), warnings_(&std::cerr) {
#ifndef _WIN32
  if (!directory_.empty()) removeStaleTemporaries(directory_);
#endif
}

void LocalStore::cannotWrite(const std::string& why) {
  if (warned_) return;
  warned_ = true;
  *warnings_ << "toyphone: cannot save in " << directory_.string() << " (" << why
             << "): what changes now lasts until the app ends\n";
}

LocalStore::~LocalStore() = default;

std::string LocalStore::fileNameFor(const std::string& name, const std::string& path) {
  // The encoder never emits '.', so the dots separate the parts unambiguously.
  return percentEncode(name) + "." + percentEncode(path) + ".json";
}

LocalRecord& LocalStore::getLocal(const std::string& name, const std::string& path) {
  auto key = std::make_pair(name, path);
  auto it = records_.find(key);
  if (it != records_.end()) return *it->second;
  std::filesystem::path file;
  if (!directory_.empty()) file = directory_ / fileNameFor(name, path);
  std::unique_ptr<LocalRecord> record(new LocalRecord(*this, name, path, file));
  record->load();
  return *records_.emplace(std::move(key), std::move(record)).first->second;
}

std::optional<nlohmann::json> LocalStore::field(const std::string& name, const std::string& path,
                                                const std::string& fieldName) {
  nlohmann::json& d = getLocal(name, path).data();
  auto it = d.find(fieldName);
  if (it == d.end()) return std::nullopt;
  return *it;
}

bool LocalStore::flushAll() {
  bool ok = true;
  for (auto& entry : records_) ok = entry.second->flush() && ok;
  return ok;
}

std::filesystem::path LocalStore::defaultDirectory() {
  std::filesystem::path base;
  // XDG says a relative XDG_DATA_HOME is invalid and must be ignored.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  if (xdg && *xdg && std::filesystem::path(xdg).is_absolute()) {
    base = xdg;
  } else if (home && *home) {
    base = std::filesystem::path(home) / ".local" / "share";
  } else {
    return {};
  }
  std::filesystem::path dir = base / "toyphone";
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) return {};
  return dir;
}

}  // namespace engine
