#pragma once
#include <memory>
#include <vector>

#include "engine/events/EventDispatcher.h"

namespace engine {

// Sends one event type (enter-frame, exit-frame) to every object that listens for it, in the
// order they started listening, whether or not they stand in the display tree. It holds each
// listening object alive while it listens, so a controller nobody else keeps goes on working
// until it stops listening.
class Broadcaster {
 public:
  explicit Broadcaster(const char* type) : type_(type) {}
  void subscribe(EventDispatcher* d);
  void unsubscribe(EventDispatcher* d);
  // Dispatches the event to each subscriber of the moment; one that leaves during the round is
  // skipped, one that joins is first reached next round.
  void broadcast();
  size_t size() const { return members_.size(); }
  // A handle that expires with the broadcaster, for members that may outlive it.
  std::weak_ptr<Broadcaster> weak() { return std::shared_ptr<Broadcaster>(life_, this); }

 private:
  struct Member {
    EventDispatcher* raw;
    std::shared_ptr<EventDispatcher> strong;  // taken as soon as the object is owned
  };
  const char* type_;
  std::vector<Member> members_;
  std::vector<EventDispatcher*> round_;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace engine
