/*
 * Turns one-shot scheduler tasks into a repeating timer: each tick arms the next one, then
 * dispatches its events. The task id doubles as the running flag, so it must go back to 0 whenever
 * no tick is pending.
 */
#include "engine/time/Timer.h"

#include <algorithm>

#include "engine/events/MouseEvent.h"

namespace engine {

std::shared_ptr<Timer> Timer::create(Scheduler& scheduler, double delayMs, int repeatCount) {
  return std::make_shared<Timer>(scheduler, delayMs, repeatCount);
}

Timer::Timer(Scheduler& scheduler, double delayMs, int repeatCount)
    : scheduler_(scheduler.weak()), delayMs_(std::max(delayMs, 1.0)), repeatCount_(repeatCount) {}

Timer::~Timer() {
  if (task_)
    if (auto s = scheduler_.lock()) s->cancel(task_);
}

void Timer::schedule(int64_t due) {
  auto s = scheduler_.lock();
  if (!s) return;
  due_ = due;
  auto self = shared<Timer>();  // the pending tick keeps the timer alive
  task_ = s->scheduleAt(due, [self] { self->tick(); });
}

void Timer::start() {
  if (running()) return;
  auto s = scheduler_.lock();
  if (!s) return;
  // A timer that has used up its repeats counts afresh; one stopped midway goes on from its count.
  if (repeatCount_ > 0 && count_ >= repeatCount_) count_ = 0;
  schedule(s->clock().nowMicros() + msToMicros(delayMs_));
}

void Timer::stop() {
  if (!task_) return;
  if (auto s = scheduler_.lock()) s->cancel(task_);
  task_ = 0;
}

void Timer::reset() {
  stop();
  count_ = 0;
}

void Timer::setDelay(double ms) {
  delayMs_ = std::max(ms, 1.0);
  if (running()) {
    stop();
    start();
  }
}

void Timer::tick() {
  // The scheduler has already removed this task. Clearing the id first lets a listener on the last
  // tick call start() again.
  task_ = 0;
  count_++;
  int64_t due = due_;
  // Settled before any listener runs: with repeatCount 3, the third tick makes this true, and the
  // completion event follows even if a listener resets the count.
  bool last = repeatCount_ > 0 && count_ >= repeatCount_;
  // Arm the next tick before the listeners run, so that a listener's stop() cancels it.
  if (!last) schedule(due + msToMicros(delayMs_));
  TimerEvent t(TimerEvent::TIMER);
  dispatchEvent(t);
  if (last) {
    TimerEvent c(TimerEvent::TIMER_COMPLETE);
    dispatchEvent(c);
  }
}

}  // namespace engine
