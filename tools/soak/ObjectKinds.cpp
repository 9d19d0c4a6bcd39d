/*
 * Compares two counts of live objects by kind and prints what changed. Kinds with different counts
 * are gathered, sorted by growth and printed with the middle of a long list left out; the totals
 * cover unchanged kinds too.
 */
#include "tools/soak/ObjectKinds.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace soak {

namespace {
struct Change {
  std::string kind;
  long before = 0;
  long after = 0;
};

// A kind missing from a map counts as 0, so new and vanished kinds compare like the rest. Counts
// become long because differences can be negative.
long countOf(const std::map<std::string, size_t>& kinds, const std::string& kind) {
  auto it = kinds.find(kind);
  return it == kinds.end() ? 0 : long(it->second);
}
}  // namespace

void printKindChanges(const std::map<std::string, size_t>& before, const std::map<std::string, size_t>& after,
                      long fromMinute, long toMinute) {
  std::vector<Change> changes;
  long totalBefore = 0, totalAfter = 0;
  auto note = [&](const std::string& kind) {
    const long was = countOf(before, kind), is = countOf(after, kind);
    if (was != is) changes.push_back({kind, was, is});
  };
  for (const auto& [kind, count] : before) {
    totalBefore += long(count);
    note(kind);
  }
  for (const auto& [kind, count] : after) {
    totalAfter += long(count);
    // Kinds in both maps were noted by the first loop.
    if (!before.count(kind)) note(kind);
  }
  std::stable_sort(changes.begin(), changes.end(),
                   [](const Change& a, const Change& b) { return a.after - a.before > b.after - b.before; });
  std::printf("display objects alive by kind, minute %ld to minute %ld (%zu kinds changed):\n", fromMinute, toMinute,
              changes.size());
  constexpr size_t kShown = 40;  // the most grown and, at the end, the most shrunk
  for (size_t i = 0; i < changes.size(); i++) {
    // With 100 changes, rows 0 to 19 print, then "60 more", and i jumps to 80 for the last 20.
    if (changes.size() > kShown && i == kShown / 2) {
      std::printf("  ... %zu more\n", changes.size() - kShown);
      i = changes.size() - kShown / 2;
    }
    const Change& c = changes[i];
    std::printf("  %+6ld %6ld -> %-6ld %s\n", c.after - c.before, c.before, c.after, c.kind.c_str());
  }
  std::printf("  %+6ld %6ld -> %-6ld in all\n", totalAfter - totalBefore, totalBefore, totalAfter);
}

}  // namespace soak
