#pragma once
#include <stdlib.h>
#include <unistd.h>

#include <string>

namespace monkey {

// Makes an empty file of its own in the temporary folder (TMPDIR, else /tmp), named after what
// it holds, and returns its path; the caller removes it.
inline std::string makeTempFile(const std::string& what) {
  const char* folder = getenv("TMPDIR");
  std::string path = std::string(folder && *folder ? folder : "/tmp") + "/toyphone-monkey-" + what + "-XXXXXX";
  int fd = mkstemp(path.data());
  if (fd >= 0) close(fd);
  return path;
}

}  // namespace monkey
