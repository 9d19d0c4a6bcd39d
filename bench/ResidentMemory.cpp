/*
 * Reads one figure from the process's status file, which is opened afresh on each call.
 */
#include "bench/ResidentMemory.h"

#include <fstream>
#include <sstream>
#include <string>

namespace bench {

namespace {
double statusMegabytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    // Matches only at the start of the line; the rest holds the number in kilobytes, so 2048 gives
    // 2.
    if (line.rfind(field, 0) != 0) continue;
    std::istringstream fields(line.substr(field.size()));
    double kilobytes = 0;
    fields >> kilobytes;
    return kilobytes / 1024.0;
  }
  return 0;
}
}  // namespace

double residentMegabytes() { return statusMegabytes("VmRSS:"); }
double peakResidentMegabytes() { return statusMegabytes("VmHWM:"); }

}  // namespace bench
