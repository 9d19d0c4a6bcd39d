/*
 * Reads the process's memory use from the kernel and from glibc's allocator, converting both to
 * megabytes.
 */
#include "tools/soak/ResidentMemory.h"

#include <unistd.h>

#include <fstream>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace soak {

namespace {
constexpr double kMB = 1024.0 * 1024.0;
}

double residentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long size = 0, resident = 0;
  if (!(statm >> size >> resident)) return 0;
  // The second field of statm counts pages, not bytes, hence the page size.
  return double(resident) * double(sysconf(_SC_PAGESIZE)) / kMB;
}

HeapMegabytes heapMegabytes() {
  HeapMegabytes heap;
#if defined(__GLIBC__)
  // Without glibc, the three figures stay 0.
  const struct mallinfo2 info = mallinfo2();
  heap.used = double(info.uordblks) / kMB;
  heap.held = double(info.arena) / kMB;
  heap.mapped = double(info.hblkhd) / kMB;
#endif
  return heap;
}

}  // namespace soak
