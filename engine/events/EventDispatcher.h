#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/events/Event.h"

namespace engine {

// Handle of one registered listener; 0 is never a valid handle.
using ListenerId = uint64_t;
using Listener = std::function<void(Event&)>;

// Anything that events are sent to. Listeners are added and removed by handle.
//
// Dispatch rules, as in the classic Flash player:
// - the dispatch path (capture from the root down, the target, bubbling back up) is fixed
//   before any listener runs, so a listener that moves an object in the tree does not change
//   who hears this event;
// - each object's listener list is copied before its listeners run: a listener added during
//   dispatch is first heard by the next event, a listener removed during dispatch is not called
//   again, not even later in the same dispatch.
// Objects are held by shared_ptr; shared() gives the owning pointer from inside.
class EventDispatcher : public std::enable_shared_from_this<EventDispatcher> {
 public:
  EventDispatcher() = default;
  EventDispatcher(const EventDispatcher&) = delete;
  EventDispatcher& operator=(const EventDispatcher&) = delete;
  virtual ~EventDispatcher();

  // Registers fn for events of this type; useCapture listens in the capture phase instead of
  // the target and bubble phases. Higher priorities are called first, equal ones in order.
  ListenerId addEventListener(const std::string& type, Listener fn, bool useCapture = false,
                              int priority = 0);
  // Removes one listener by its handle; returns whether it was registered here.
  bool removeEventListener(ListenerId id);
  // Removes every listener for this type (both phases).
  void removeEventListeners(const std::string& type);
  bool hasEventListener(const std::string& type) const;

  // Sends the event along its path (see above). Returns true (the engine's events cannot be
  // cancelled).
  bool dispatchEvent(Event& event);
  // Convenience: dispatches a plain Event of this type.
  bool dispatchEvent(const std::string& type, bool bubbles = false);

  // The parent in the dispatch path; display objects return their container.
  virtual EventDispatcher* dispatchParent() const { return nullptr; }

  template <class T = EventDispatcher>
  std::shared_ptr<T> shared() {
    return std::static_pointer_cast<T>(shared_from_this());
  }

 protected:
  // Called when the number of listeners for a type goes from 0 to 1 or from 1 to 0; the engine
  // uses it to hold objects that listen to enter-frame and similar broadcasts.
  virtual void listenersChanged(const std::string& type, bool hasListeners) {}

 private:
  struct Entry {
    ListenerId id;
    std::string type;
    bool capture;
    int priority;
    std::shared_ptr<Listener> fn;  // shared so that a dispatch snapshot outlives removal
    std::shared_ptr<bool> alive;
  };
  void invokeListeners(Event& event, bool capturePhase);
  size_t countFor(const std::string& type) const;

  std::vector<Entry> listeners_;
};

}  // namespace engine
