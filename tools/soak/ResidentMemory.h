#pragma once

namespace soak {

// This process's resident memory in megabytes (from /proc/self/statm); 0 when it cannot be read.
double residentMegabytes();

// What the allocator holds, in megabytes, summed over its arenas: the heap it has taken from the
// system (`held`), the part of it in live blocks (`used`; the rest is freed memory it keeps), and
// the blocks it gave their own mappings (`mapped`, returned to the system as each is freed).
struct HeapMegabytes {
  double used = 0, held = 0, mapped = 0;
};
HeapMegabytes heapMegabytes();

}  // namespace soak
