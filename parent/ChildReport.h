#pragma once
#include <array>
#include <string>
#include <utility>
#include <vector>

namespace shell {
struct ProgressSnapshot;
}

namespace parent {

class PlayClock;

// What the child did, as a parent reads it: which friends are unlocked and whose chats are
// finished, which games were entered and played to their end, and the minutes played on each
// of the last seven days (oldest first).
struct ChildReport {
  std::array<bool, 3> unlocked{};       // bunny, bear, cat
  std::array<bool, 3> chatFinished{};   // chats 1 to 3
  std::array<bool, 3> gameEntered{};    // story, shopping, workout
  std::array<bool, 3> gamePlayedOut{};  // story, shopping, workout
  std::vector<std::pair<std::string, int>> week;  // (date, minutes)

  static ChildReport of(const shell::ProgressSnapshot& progress, const PlayClock& play);
  // The seven local dates ending with today ("2027-01-03"), oldest first.
  static std::vector<std::string> lastSevenDays(const std::string& today);
};

}  // namespace parent
