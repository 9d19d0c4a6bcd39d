#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace engine {

// One thread beside the main one that runs the tasks posted to it, one at a time in the order
// they came: rasters of pictures announced ahead are made there while the main thread draws
// frames. A task touches only what it was given and what belongs to the worker; its poster
// waits for it (wait) before reading what it made, or takes it back unbegun (withdraw).
class RasterWorker {
 public:
  class Task {
   public:
    explicit Task(std::function<void()> work) : work_(std::move(work)) {}

   private:
    friend class RasterWorker;
    enum class State { Queued, Running, Done, Withdrawn };
    std::function<void()> work_;
    State state_ = State::Queued;
  };

  RasterWorker();
  // Waits for the task running, if any; tasks not begun are dropped.
  ~RasterWorker();
  RasterWorker(const RasterWorker&) = delete;
  RasterWorker& operator=(const RasterWorker&) = delete;

  std::shared_ptr<Task> post(std::function<void()> work);
  // Returns once the task has run (or at once when it was withdrawn).
  void wait(Task& task);
  // Takes back a task not yet begun, which then never runs: true; false once it has begun.
  bool withdraw(Task& task);
  // How many tasks have run, for tests.
  size_t ran() const;

 private:
  void loop();

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::shared_ptr<Task>> queue_;
  bool stopping_ = false;
  size_t ran_ = 0;
  std::thread thread_;  // last: it starts once everything above is in place
};

}  // namespace engine
