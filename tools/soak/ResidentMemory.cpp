/*
 * Multiplies the second number in /proc/self/statm, the resident pages, by the page size to get
 * megabytes.
 */
#include "tools/soak/ResidentMemory.h"

#include <unistd.h>

#include <fstream>

namespace soak {

double residentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long size = 0, resident = 0;
  if (!(statm >> size >> resident)) return 0;
  return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

}  // namespace soak
