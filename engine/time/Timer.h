#pragma once
#include <memory>

#include "engine/events/EventDispatcher.h"
#include "engine/time/Scheduler.h"

namespace engine {

// A repeating timer on a scheduler's clock: "timer" every delay ms, and "timerComplete" after
// the last of repeatCount ticks (0: it never ends). Ticks fall exactly on start + k × delay.
// A running timer is kept alive by its pending tick, so nobody else need hold it; a timer that
// outlives its scheduler simply never ticks again.
class Timer : public EventDispatcher {
 public:
  static std::shared_ptr<Timer> create(Scheduler& scheduler, double delayMs, int repeatCount = 0);
  Timer(Scheduler& scheduler, double delayMs, int repeatCount);
  ~Timer() override;

  void start();
  void stop();
  // Stops the timer and sets its count back to 0.
  void reset();
  bool running() const { return task_ != 0; }
  int currentCount() const { return count_; }
  double delay() const { return delayMs_; }
  // A new delay takes effect from the next start (a running timer restarts its wait now).
  void setDelay(double ms);
  int repeatCount() const { return repeatCount_; }
  void setRepeatCount(int n) { repeatCount_ = n; }

 private:
  void schedule(int64_t due);
  void tick();
  std::weak_ptr<Scheduler> scheduler_;
  double delayMs_;
  int repeatCount_;
  int count_ = 0;
  TaskId task_ = 0;
  int64_t due_ = 0;
};

using TimerPtr = std::shared_ptr<Timer>;

}  // namespace engine
