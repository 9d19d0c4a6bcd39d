#pragma once

namespace soak {

// This process's resident memory in megabytes (from /proc/self/statm); 0 when it cannot be read.
double residentMegabytes();

}  // namespace soak
