#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>

#include "engine/events/Connection.h"
#include "engine/time/Clock.h"

namespace engine {

// Handle of a scheduled task; 0 is never a valid handle.
using TaskId = uint64_t;

// Tasks due at points of the virtual clock. Tasks with equal due times run in the order they
// were scheduled. A task may schedule or cancel tasks, itself included, while it runs.
class Scheduler {
 public:
  explicit Scheduler(Clock& clock) : clock_(clock) {}

  // Runs fn once, delayMicros after now (at least now).
  TaskId scheduleAfter(int64_t delayMicros, std::function<void()> fn);
  // Runs fn once at time dueMicros (or now, if that has passed).
  TaskId scheduleAt(int64_t dueMicros, std::function<void()> fn);
  // Runs fn once, delayMicros after now, for as long as the connection returned lives: dropping
  // it cancels the task if it has not run.
  [[nodiscard]] Connection after(int64_t delayMicros, std::function<void()> fn);
  // Cancels a pending task; returns whether it was pending.
  bool cancel(TaskId id);
  bool isPending(TaskId id) const;

  // Due time of the earliest pending task, or -1 when none is pending.
  int64_t nextDueMicros() const;
  // Runs the earliest task if it is due at or before limitMicros, moving the clock to its due
  // time first. Returns false when no task was due.
  bool runNext(int64_t limitMicros);
  // Runs every task due at or before limitMicros in order, then moves the clock to limitMicros.
  void runUntil(int64_t limitMicros);

  // Drops every pending task without running it.
  void clear() {
    auto q = std::move(queue_);
    index_.clear();
  }
  size_t pendingCount() const { return queue_.size(); }
  Clock& clock() { return clock_; }
  // A handle that expires with the scheduler, for timers and delays that may outlive it.
  std::weak_ptr<Scheduler> weak() { return std::shared_ptr<Scheduler>(life_, this); }

 private:
  using Key = std::pair<int64_t, uint64_t>;  // (due time, sequence)
  Clock& clock_;
  std::map<Key, std::pair<TaskId, std::function<void()>>> queue_;
  std::map<TaskId, Key> index_;
  uint64_t sequence_ = 0;
  TaskId nextId_ = 1;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace engine
