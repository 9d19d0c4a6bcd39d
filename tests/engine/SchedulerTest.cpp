/*
 * Checks that the scheduler runs tasks by due time, lets a task change the queue while it runs,
 * and passes a thrown error to the handler.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/events/ErrorReporter.h"
#include "engine/time/Scheduler.h"

using namespace engine;

TEST(Scheduler, EqualDueTimesRunInTheOrderTheyWereSet) {
  Clock clock;
  Scheduler s(clock);
  std::string order;
  s.scheduleAfter(1000, [&] { order += "a"; });
  s.scheduleAfter(500, [&] { order += "b"; });
  s.scheduleAfter(1000, [&] { order += "c"; });
  // The clock still stands at 0, so time 1000 is the due time of a and c too, and d runs last.
  s.scheduleAt(1000, [&] { order += "d"; });
  s.runUntil(2000);
  EXPECT_EQ(order, "bacd");
  EXPECT_EQ(clock.nowMicros(), 2000);
}

TEST(Scheduler, ATaskMayCancelAndScheduleWhileRunning) {
  Clock clock;
  Scheduler s(clock);
  std::string order;
  // Captured by reference, since the first task is set before this id exists.
  TaskId later = 0;
  s.scheduleAfter(10, [&] {
    order += "a";
    s.cancel(later);
    s.scheduleAfter(0, [&] { order += "n"; });  // due now: runs in this same pass
  });
  later = s.scheduleAfter(20, [&] { order += "x"; });
  s.runUntil(100);
  EXPECT_EQ(order, "an");
  EXPECT_FALSE(s.isPending(later));
  EXPECT_EQ(s.pendingCount(), 0u);
}

TEST(Scheduler, AFailingTaskIsReportedAndTheRestStillRun) {
  Clock clock;
  Scheduler s(clock);
  std::string reported, order;
  engine::setErrorHandler([&](const std::string& m) { reported = m; });
  s.scheduleAfter(10, [] { throw std::runtime_error("boom"); });
  s.scheduleAfter(20, [&] { order += "after"; });
  s.runUntil(100);
  // The handler refers to this test's locals, so it goes before they do.
  engine::setErrorHandler(nullptr);
  EXPECT_EQ(reported, "error in a timer: boom");
  EXPECT_EQ(order, "after");
}
