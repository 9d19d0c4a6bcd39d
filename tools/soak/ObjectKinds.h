#pragma once
#include <cstddef>
#include <map>
#include <string>

namespace soak {

// Prints the kinds of display object whose count alive changed between two game minutes, the
// most grown first, then the totals: what a leak is made of.
void printKindChanges(const std::map<std::string, size_t>& before, const std::map<std::string, size_t>& after,
                      long fromMinute, long toMinute);

}  // namespace soak
