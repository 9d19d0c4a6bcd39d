/*
 * Adds each step of play to a map of days and tells, from today's total against the limit, which
 * moment has come. Two flags keep the goodbye and the bedtime from being told again until a new
 * day or extra minutes clear them.
 */
#include "parent/PlayClock.h"

namespace parent {

PlayClock::PlayClock(std::map<std::string, int64_t> days) : days_(std::move(days)) {
  for (auto it = days_.begin(); it != days_.end();) it = it->second < 0 ? days_.erase(it) : std::next(it);
}

int64_t PlayClock::playedMs(const std::string& date) const {
  auto it = days_.find(date);
  return it == days_.end() ? 0 : it->second;
}

int64_t PlayClock::allowedMs() const { return (static_cast<int64_t>(limitMinutes_) + extraMinutes_) * 60000; }

bool PlayClock::bedtime() const { return limitMinutes_ > 0 && playedMsToday() >= allowedMs(); }

void PlayClock::addMinutesToday(int minutes) {
  extraMinutes_ += minutes;
  saidGoodbye_ = toldBedtime_ = false;
}

PlayClock::Moment PlayClock::step(const std::string& date, int64_t stepMs, bool counting) {
  // Dates of the form YYYY-MM-DD sort as days do.
  bool newDay = !today_.empty() && date > today_;
  if (today_.empty() || newDay) {
    today_ = date;
    extraMinutes_ = 0;
    saidGoodbye_ = toldBedtime_ = false;
  }
  // The step that crosses the limit counts whole: at a limit of one minute, 59500 ms and a step of
  // 1000 make 60500, and nothing is added after that.
  if (counting && stepMs > 0 && !bedtime()) days_[today_] += stepMs;
  if (newDay) return Moment::NewDay;
  if (limitMinutes_ <= 0) return Moment::None;
  int64_t left = allowedMs() - playedMsToday();
  if (left <= 0 && !toldBedtime_) {
    toldBedtime_ = saidGoodbye_ = true;
    return Moment::Bedtime;
  }
  if (left <= kGoodbyeMs && !saidGoodbye_) {
    saidGoodbye_ = true;
    return Moment::Goodbye;
  }
  return Moment::None;
}

}  // namespace parent
