/*
 * Condenses saved progress and the play clock into plain flags and daily minutes. The flags
 * compare list entries with fixed values, and a list that is too short gives false.
 */
#include "parent/ChildReport.h"

#include <chrono>
#include <cstdio>

#include "parent/PlayClock.h"
#include "shell/SavedProgress.h"

namespace parent {

namespace {
// A list from the phone's fields, read at a 1-based entry, 0 when it is short.
int at(const std::vector<int>& list, size_t n) { return n < list.size() ? list[n] : 0; }
}  // namespace

// Counts in whole days, so month and year ends need no special case: "2027-01-03" starts the list
// at "2026-12-28". Text that does not parse gives an empty list, and the report's week is then
// empty too.
std::vector<std::string> ChildReport::lastSevenDays(const std::string& today) {
  using namespace std::chrono;
  int y = 0;
  unsigned m = 0, d = 0;
  if (std::sscanf(today.c_str(), "%d-%u-%u", &y, &m, &d) != 3) return {};
  sys_days day{year{y} / month{m} / std::chrono::day{d}};
  std::vector<std::string> out;
  for (int back = 6; back >= 0; --back) {
    year_month_day ymd{day - days{back}};
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()));
    out.push_back(text);
  }
  return out;
}

ChildReport ChildReport::of(const shell::ProgressSnapshot& p, const PlayClock& play) {
  ChildReport r;
  for (size_t i = 0; i < 3; ++i) {
    r.unlocked[i] = at(p.BBArr, i + 1) == 1;
    // This list is read from index 0, unlike its neighbours, and only exactly 8 counts.
    r.chatFinished[i] = i < p.bn.size() && p.bn[i] == 8;
    r.gamePlayedOut[i] = at(p.BBArr1, i + 1) == 1;
  }
  // The phone counts entered games as shopping, story, workout.
  r.gameEntered = {at(p.ENT, 2) == 1, at(p.ENT, 1) == 1, at(p.ENT, 3) == 1};
  // Part minutes are cut off: 119999 ms counts as 1.
  for (const auto& date : lastSevenDays(play.today()))
    r.week.push_back({date, static_cast<int>(play.playedMs(date) / 60000)});
  return r;
}

}  // namespace parent
