#include "engine/device/LocalStore.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <system_error>

#ifdef _WIN32
#include <cstdio>
#else
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace engine {

namespace {

std::string percentEncode(const std::string& s) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  out.reserve(s.size());
  for (unsigned char c : s) {
    bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                 c == '_' || c == '-';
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
// The bytes go to a fresh temporary file beside the target, reach the disk, and only then
// replace the target by rename, which is atomic within one directory: a crash leaves either
// the old file or the new one, never a mix.
bool writeAtomically(const std::filesystem::path& file, const std::string& bytes) {
  std::string tmpName = (file.parent_path() / ("." + file.filename().string() + ".tmp-XXXXXX")).string();
  int fd = ::mkstemp(tmpName.data());
  if (fd < 0) return false;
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
      if (c == '\\') i++;
      else if (c == '"') inText = false;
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
  if (file_.empty()) return;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file_, ec)) return;
  std::ifstream in(file_, std::ios::binary);
  if (!in) return;
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return;
  damaged_ = true;
  if (nestingDepth(text) > LocalStore::kMaxDepth) return;
  nlohmann::json parsed = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!parsed.is_object()) return;
  data_ = std::move(parsed);
  damaged_ = false;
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
  std::error_code ec;
  std::filesystem::create_directories(file_.parent_path(), ec);
  if (ec) {
    *why = ec.message();
    return false;
  }
  if (damaged_) {
    // What could not be read may still be mended by hand: it goes aside, not away.
    std::filesystem::path kept = file_;
    kept += ".damaged";
    std::filesystem::rename(file_, kept, ec);
    if (ec && std::filesystem::exists(file_)) {
      *why = "cannot keep the damaged " + file_.filename().string() + ": " + ec.message();
      return false;
    }
    damaged_ = false;
  }
  // Replace bad UTF-8 rather than throw: a flush must never take the app down.
  std::string bytes = d.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
  if (writeAtomically(file_, bytes)) return true;
  *why = std::strerror(errno);
  return false;
}

bool LocalRecord::clear() {
  data_ = nlohmann::json::object();
  if (file_.empty()) return true;
  std::error_code ec;
  std::filesystem::remove(file_, ec);
  return !ec;
}

LocalStore::LocalStore(std::filesystem::path directory) : directory_(std::move(directory)), warnings_(&std::cerr) {}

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
