/*
 * Changes one key in a settings file by rewriting the whole text. write() reads the file,
 * withSetting() makes the new text from it, writeTemporary() puts that on the disk beside the
 * file, and replaceWith() renames it into place. A step that fails ends the chain, with the real
 * file not yet touched.
 */
#include "parent/SettingsFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

namespace parent {

namespace {

// Trims \r as well, since getline leaves it at the end of a CRLF line.
std::string trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return "";
  size_t e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

// The key a line sets, or empty for a comment, a blank line or anything else.
std::string keyOf(const std::string& line) {
  std::string t = trim(line);
  if (t.empty() || t[0] == '#') return "";
  // Only the first '=' divides the line, so "a = b=c" sets the key "a".
  size_t eq = t.find('=');
  return eq == std::string::npos ? "" : trim(t.substr(0, eq));
}

std::string lineFor(const std::string& key, const std::string& value) {
  // Without quotes, spaces at the ends of a value could not be told from those around it: " x" is
  // written as key = " x".
  bool quote = value.empty() || value.front() == ' ' || value.back() == ' ' || value.front() == '"';
  return key + " = " + (quote ? "\"" + value + "\"" : value);
}

// A missing file gives an empty text and success, so the first write can create it.
bool readAll(const std::filesystem::path& path, std::string& text, std::string* error) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) {
    text.clear();
    return true;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (error) *error = path.string() + ": cannot be read (" + std::strerror(errno) + ")";
    return false;
  }
  std::ostringstream s;
  s << in.rdbuf();
  text = s.str();
  return true;
}

}  // namespace

std::string SettingsFile::withSetting(const std::string& text, const std::string& key, const std::string& value) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  // Later lines win when the file is read, so the last line of the key is the one to change.
  for (size_t i = lines.size(); i-- > 0;) {
    if (keyOf(lines[i]) != key) continue;
    lines[i] = lineFor(key, value);
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    return out;
  }
  // The last line may lack its newline, and the new key would then run on from it: "a = 1" has to
  // become "a = 1\n" before "b = 2\n" is added.
  std::string out = text;
  if (!out.empty() && out.back() != '\n') out += "\n";
  return out + lineFor(key, value) + "\n";
}

bool SettingsFile::writeTemporary(const std::string& text, std::filesystem::path* temporary, std::string* error) const {
  std::error_code ec;
  if (path_.has_parent_path()) std::filesystem::create_directories(path_.parent_path(), ec);
  std::filesystem::path temp = path_;
  // The temporary file shares the real one's folder, which keeps the rename within one file
  // system.
  temp += ".new";
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  bool ok = fd >= 0;
  for (size_t done = 0; ok && done < text.size();) {
    // write() may take only part of the text, so the loop goes on from what is done; a call broken
    // off by a signal (EINTR) is tried again.
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    ok = n > 0;
    if (ok) done += static_cast<size_t>(n);
  }
  // On the disk before the rename, so a power cut leaves the old text or the new, never none.
  ok = ok && ::fsync(fd) == 0;
  // Kept at once, because close() and remove() can overwrite errno before the message is built. A
  // failed close() replaces it only when all before it went well.
  int saved = errno;
  if (fd >= 0 && ::close(fd) != 0 && ok) {
    ok = false;
    saved = errno;
  }
  if (!ok) {
    if (error) *error = temp.string() + ": cannot be written (" + std::strerror(saved) + ")";
    std::filesystem::remove(temp, ec);
    return false;
  }
  *temporary = temp;
  return true;
}

bool SettingsFile::replaceWith(const std::filesystem::path& temporary, std::string* error) const {
  if (std::rename(temporary.c_str(), path_.c_str()) == 0) return true;
  if (error) *error = path_.string() + ": cannot be replaced (" + std::strerror(errno) + ")";
  std::error_code ec;
  std::filesystem::remove(temporary, ec);
  return false;
}

bool SettingsFile::write(const std::string& key, const std::string& value, std::string* error) const {
  std::string text;
  if (!readAll(path_, text, error)) return false;
  std::filesystem::path temp;
  return writeTemporary(withSetting(text, key, value), &temp, error) && replaceWith(temp, error);
}

}  // namespace parent
