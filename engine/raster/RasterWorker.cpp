/*
 * Hands callables to one worker thread through a queue. One mutex guards the queue, the task
 * states and the counter, and one condition variable wakes both the worker and the threads in
 * wait. A task goes from Queued to Running to Done, or from Queued to Withdrawn.
 */
#include "engine/raster/RasterWorker.h"

#include <algorithm>

namespace engine {

RasterWorker::RasterWorker() : thread_([this] { loop(); }) {}

RasterWorker::~RasterWorker() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    for (auto& t : queue_) t->state_ = Task::State::Withdrawn, t->work_ = nullptr;
    queue_.clear();
  }
  changed_.notify_all();
  thread_.join();
}

std::shared_ptr<RasterWorker::Task> RasterWorker::post(std::function<void()> work) {
  auto task = std::make_shared<Task>(std::move(work));
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(task);
  }
  // Wakes all, since a single wake-up could go to a thread in wait and leave the worker asleep.
  changed_.notify_all();
  return task;
}

void RasterWorker::wait(Task& task) {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return task.state_ == Task::State::Done || task.state_ == Task::State::Withdrawn; });
}

bool RasterWorker::withdraw(Task& task) {
  std::lock_guard lock(mutex_);
  // Withdrawing twice gives true again; a Running or Done task gives false.
  if (task.state_ != Task::State::Queued) return task.state_ == Task::State::Withdrawn;
  task.state_ = Task::State::Withdrawn;
  task.work_ = nullptr;
  std::erase_if(queue_, [&](const auto& t) { return t.get() == &task; });
  return true;
}

size_t RasterWorker::ran() const {
  std::lock_guard lock(mutex_);
  return ran_;
}

void RasterWorker::loop() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
    if (stopping_) return;
    std::shared_ptr<Task> task = queue_.front();
    queue_.pop_front();
    task->state_ = Task::State::Running;
    // Unlocked so that others can post while the work runs; the Running state already keeps
    // withdraw away from work_.
    lock.unlock();
    task->work_();
    task->work_ = nullptr;  // what it captured goes now, on this thread
    lock.lock();
    task->state_ = Task::State::Done;
    ++ran_;
    changed_.notify_all();
  }
}

}  // namespace engine
