/*
 * Keeps one-shot tasks in a map ordered by due time and then by a rising sequence number, with a
 * second map from task id to that key so that a cancel needs no search. Both maps must change
 * together: scheduleAt fills them, cancel and runNext take entries out. The clock steps to each
 * task's due time before the task runs.
 */
#include "engine/time/Scheduler.h"

#include "engine/events/ErrorReporter.h"

namespace engine {

TaskId Scheduler::scheduleAfter(int64_t delayMicros, std::function<void()> fn) {
  return scheduleAt(clock_.nowMicros() + (delayMicros > 0 ? delayMicros : 0), std::move(fn));
}

TaskId Scheduler::scheduleAt(int64_t dueMicros, std::function<void()> fn) {
  // A time already past is raised to now, so the task queues behind those already due now.
  if (dueMicros < clock_.nowMicros()) dueMicros = clock_.nowMicros();
  TaskId id = nextId_++;
  Key key{dueMicros, sequence_++};
  queue_.emplace(key, std::make_pair(id, std::move(fn)));
  index_.emplace(id, key);
  return id;
}

namespace {
// Holds the scheduler weakly, so a connection may outlive it: end then does nothing and live is
// false.
class TaskLink : public Connection::Link {
 public:
  TaskLink(std::weak_ptr<Scheduler> scheduler, TaskId id) : scheduler_(std::move(scheduler)), id_(id) {}
  void end() noexcept override {
    if (auto s = scheduler_.lock()) s->cancel(id_);
  }
  bool live() const noexcept override {
    auto s = scheduler_.lock();
    return s && s->isPending(id_);
  }

 private:
  std::weak_ptr<Scheduler> scheduler_;
  TaskId id_;
};
}  // namespace

Connection Scheduler::after(int64_t delayMicros, std::function<void()> fn) {
  TaskId id = scheduleAfter(delayMicros, std::move(fn));
  return Connection(std::make_unique<TaskLink>(weak(), id));
}

bool Scheduler::cancel(TaskId id) {
  auto it = index_.find(id);
  if (it == index_.end()) return false;
  queue_.erase(it->second);
  index_.erase(it);
  return true;
}

bool Scheduler::isPending(TaskId id) const { return index_.count(id) != 0; }

int64_t Scheduler::nextDueMicros() const { return queue_.empty() ? -1 : queue_.begin()->first.first; }

bool Scheduler::runNext(int64_t limitMicros) {
  if (queue_.empty()) return false;
  auto it = queue_.begin();
  if (it->first.first > limitMicros) return false;
  clock_.setMicros(it->first.first);
  // Take the task out before running it, so that it may cancel or reschedule freely.
  auto fn = std::move(it->second.second);
  // The id is read through the iterator, so this must come before the queue's erase invalidates
  // it.
  index_.erase(it->second.first);
  queue_.erase(it);
  // A failing delay must not stop the clock for everything else.
  guarded(fn, "a timer");
  return true;
}

// Tasks added by a running task count too: with a limit of 100, a task at 40 that schedules
// another 50 later sees it run at 90 in this same call.
void Scheduler::runUntil(int64_t limitMicros) {
  while (runNext(limitMicros)) {
  }
  clock_.setMicros(limitMicros);
}

}  // namespace engine
