/*
 * Checks the day's play counter by itself, with no engine: each step is given a date, a length in
 * milliseconds and whether the child is playing. The step answers with the moment it reached, if
 * any, and the totals are kept per date. Since the tests supply the dates, they can turn the
 * calendar forwards or back at will.
 */
#include <gtest/gtest.h>

#include "parent/PlayClock.h"

namespace parent {
namespace {

using Moment = PlayClock::Moment;
constexpr int64_t kMinute = 60000;

TEST(PlayClock, CountsOnlyWhatIsPlayedAndKeepsEarlierDays) {
  PlayClock clock({{"2027-01-01", 5 * kMinute}, {"2027-01-02", -3}});
  EXPECT_EQ(clock.days().count("2027-01-02"), 0u) << "a negative saved day is dropped";
  clock.step("2027-01-02", 3 * kMinute, true);
  clock.step("2027-01-02", 10 * kMinute, false);  // in the background, paused
  clock.step("2027-01-02", -kMinute, true);       // never backwards
  EXPECT_EQ(clock.minutesToday(), 3);
  EXPECT_EQ(clock.playedMs("2027-01-01"), 5 * kMinute);
}

TEST(PlayClock, TheGoodbyeComesTwoMinutesBeforeBedtimeOnceADay) {
  PlayClock clock;
  clock.setLimitMinutes(15);
  std::vector<std::pair<int, Moment>> seen;
  for (int s = 1; s <= 20 * 60; ++s) {
    // One-second steps show the exact second of each moment: 13 * 60 = 780 and 15 * 60 = 900. The
    // 300 steps after that must stay silent.
    Moment m = clock.step("2027-01-02", 1000, true);
    if (m != Moment::None) seen.push_back({s, m});
  }
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], std::make_pair(13 * 60, Moment::Goodbye));
  EXPECT_EQ(seen[1], std::make_pair(15 * 60, Moment::Bedtime));
  EXPECT_TRUE(clock.bedtime());
  EXPECT_EQ(clock.minutesToday(), 15) << "nothing counts after bedtime";

  // More time from a grown-up: play on, and a goodbye again before the new end.
  clock.addMinutesToday(5);
  EXPECT_FALSE(clock.bedtime());
  // The end is now at 20 minutes, so the goodbye is due at 18: 15 played plus 3 minutes and 1 ms
  // is just past it.
  EXPECT_EQ(clock.step("2027-01-02", 3 * kMinute + 1, true), Moment::Goodbye);
  EXPECT_EQ(clock.step("2027-01-02", 2 * kMinute, true), Moment::Bedtime);
}

TEST(PlayClock, ANewDayStartsAfreshAndAClockTurnedBackDoesNot) {
  PlayClock clock;
  clock.setLimitMinutes(15);
  // A single step jumps over the goodbye mark straight to the limit; the empty step after it gives
  // the clock one more turn.
  clock.step("2027-01-02", 15 * kMinute, true);
  clock.step("2027-01-02", 0, true);
  ASSERT_TRUE(clock.bedtime());
  // The clock turned back past midnight: still the same day, still bedtime.
  clock.step("2027-01-01", kMinute, true);
  EXPECT_EQ(clock.today(), "2027-01-02");
  EXPECT_TRUE(clock.bedtime());
  EXPECT_EQ(clock.playedMs("2027-01-01"), 0);
  // Local midnight.
  EXPECT_EQ(clock.step("2027-01-03", kMinute, true), Moment::NewDay);
  EXPECT_FALSE(clock.bedtime());
  // The step that brings the new date counts towards that date, so its whole minute is there.
  EXPECT_EQ(clock.minutesToday(), 1);
  EXPECT_EQ(clock.playedMs("2027-01-02"), 15 * kMinute);
}

TEST(PlayClock, WithoutALimitNothingEnds) {
  PlayClock clock;
  // The very first step on an empty clock also gives None, not NewDay.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(clock.step("2027-01-02", 60 * kMinute, true), Moment::None);
  EXPECT_FALSE(clock.bedtime());
  EXPECT_EQ(clock.minutesToday(), 600);
}

}  // namespace
}  // namespace parent
