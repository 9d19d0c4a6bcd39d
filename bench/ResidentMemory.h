#pragma once

namespace bench {

// The process's resident memory (VmRSS in /proc/self/status) in megabytes; 0 when unknown.
double residentMegabytes();

}  // namespace bench
