#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace parent {

// A child's play time, counted per local day ("2027-01-03") against a daily limit. Time comes
// in as steps of the engine's clock, so the count never runs backwards and never faster than
// play; the date comes in with each step (the platform's local date), and a date earlier than
// the day being counted (a clock turned back) keeps counting into that day.
class PlayClock {
 public:
  // The friends say goodbye this long before the end.
  static constexpr int64_t kGoodbyeMs = 2 * 60 * 1000;
  // What a step brought.
  enum class Moment { None, Goodbye, Bedtime, NewDay };

  // days: the milliseconds played on each earlier day, as saved.
  explicit PlayClock(std::map<std::string, int64_t> days = {});

  // The daily limit in minutes; 0 is none.
  void setLimitMinutes(int minutes) { limitMinutes_ = minutes; }
  int limitMinutes() const { return limitMinutes_; }
  // Counts stepMs of play into date when counting is true (a negative step counts nothing).
  // At most one moment is told a step, in the order a day brings them.
  Moment step(const std::string& date, int64_t stepMs, bool counting);

  // The day being counted, and whether its time is up.
  const std::string& today() const { return today_; }
  bool bedtime() const;
  // A grown-up's extra minutes for today (on top of the limit); the goodbye may come again.
  void addMinutesToday(int minutes);
  int64_t playedMsToday() const { return playedMs(today_); }
  int minutesToday() const { return static_cast<int>(playedMsToday() / 60000); }
  int64_t playedMs(const std::string& date) const;
  // Every day's milliseconds, for saving.
  const std::map<std::string, int64_t>& days() const { return days_; }

 private:
  int64_t allowedMs() const;

  std::map<std::string, int64_t> days_;
  std::string today_;
  int limitMinutes_ = 0;
  int extraMinutes_ = 0;  // today's only
  bool saidGoodbye_ = false;
  bool toldBedtime_ = false;
};

}  // namespace parent
