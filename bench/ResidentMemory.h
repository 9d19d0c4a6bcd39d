#pragma once

namespace bench {

// The process's resident memory now (VmRSS in /proc/self/status) in megabytes; 0 when unknown.
double residentMegabytes();
// The most it has held so far (VmHWM), in megabytes; 0 when unknown.
double peakResidentMegabytes();

}  // namespace bench
