#pragma once
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/events/Connection.h"
#include "engine/events/Event.h"

namespace engine {

using Listener = std::function<void(Event&)>;

// Who listens, for listeners that must be added only once: an object and one of its member
// functions. Adding a keyed listener that is already there (same key, type and phase) does
// nothing: one method listens once, however often it is added.
struct ListenerKey {
  const void* object = nullptr;
  std::array<unsigned char, 2 * sizeof(void*)> method{};

  template <class T, class M>
  static ListenerKey of(const T* object, M T::*member) {
    static_assert(sizeof(member) <= sizeof(ListenerKey::method), "member function pointer too large");
    ListenerKey k;
    k.object = object;
    std::memcpy(k.method.data(), &member, sizeof(member));
    return k;
  }
  bool empty() const { return object == nullptr; }
  bool operator==(const ListenerKey&) const = default;
};

// Anything that events are sent to. Adding a listener hands back a Connection: the listener
// stays while the connection (or a set holding it) lives, and ends when it is dropped.
//
// Dispatch rules:
// - the dispatch path (capture from the root down, the target, bubbling back up) is fixed
//   before any listener runs, so a listener that moves an object in the tree does not change
//   who hears this event;
// - each object's listeners are those of the moment its turn comes: a listener added during
//   dispatch is first heard by the next event, a listener removed during dispatch is not called
//   again, not even later in the same dispatch. (A dispatch holds the list it started with; a
//   change made meanwhile works on a copy, so no list is copied while nobody changes it.)
// Objects are held by shared_ptr; shared() gives the owning pointer from inside.
class EventDispatcher : public std::enable_shared_from_this<EventDispatcher> {
 public:
  EventDispatcher() = default;
  EventDispatcher(const EventDispatcher&) = delete;
  EventDispatcher& operator=(const EventDispatcher&) = delete;
  virtual ~EventDispatcher();

  // Registers fn for events of this type; useCapture listens in the capture phase instead of
  // the target and bubble phases. Higher priorities are called first, equal ones in order.
  [[nodiscard]] Connection addEventListener(const std::string& type, Listener fn, bool useCapture = false,
                                            int priority = 0);
  // The same for a keyed listener: when one with this key, type and phase is already there,
  // nothing is added and the connection returned is empty (the first one keeps it).
  [[nodiscard]] Connection addEventListener(const std::string& type, const ListenerKey& key, Listener fn,
                                            bool useCapture = false, int priority = 0);
  // A member function of self as a keyed listener. The handler may take Event& or a subclass;
  // events of another class are not passed to it. self must outlive the connection (keep the
  // connection in self's own set).
  template <class T, class E>
  [[nodiscard]] Connection addEventListener(const std::string& type, T* self, void (T::*handler)(E&),
                                            bool useCapture = false, int priority = 0) {
    static_assert(std::is_base_of_v<Event, E>, "a handler takes an Event or a subclass of it");
    return addEventListener(type, ListenerKey::of(self, handler), bind(self, handler), useCapture, priority);
  }
  // Removes a keyed listener (its connections then end as nothing); returns whether it was here.
  bool removeEventListener(const std::string& type, const ListenerKey& key, bool useCapture = false);
  template <class T, class E>
  bool removeEventListener(const std::string& type, T* self, void (T::*handler)(E&), bool useCapture = false) {
    return removeEventListener(type, ListenerKey::of(self, handler), useCapture);
  }
  // Removes every listener for this type (both phases).
  void removeEventListeners(const std::string& type);
  bool hasEventListener(const std::string& type) const;
  // How many listeners this object holds.
  size_t listenerCount() const;

  // Sends the event along its path (see above). Returns true (the engine's events cannot be
  // cancelled).
  bool dispatchEvent(Event& event);
  // Convenience: dispatches a plain Event of this type (made only when someone would hear it).
  bool dispatchEvent(std::string_view type, bool bubbles = false);

  // The parent in the dispatch path; display objects return their container.
  virtual EventDispatcher* dispatchParent() const { return nullptr; }
  // Who this is, for messages about it: its class, and what else tells it apart.
  virtual std::string describe() const;
  // A stage point in this target's own coordinates; a target that stands nowhere on the stage
  // takes the stage's.
  virtual Point stageToLocal(Point stagePoint) const { return stagePoint; }

  template <class T = EventDispatcher>
  std::shared_ptr<T> shared() {
    return std::static_pointer_cast<T>(shared_from_this());
  }

  // Listeners held by every dispatcher alive in this process (a leak check for tests).
  static size_t liveListeners();

  // A member function as a listener: called with the event when it is of the handler's class.
  template <class T, class E>
  static Listener bind(T* self, void (T::*handler)(E&)) {
    if constexpr (std::is_same_v<E, Event>) {
      return [self, handler](Event& e) { (self->*handler)(e); };
    } else {
      return [self, handler](Event& e) {
        if (auto* typed = dynamic_cast<E*>(&e)) (self->*handler)(*typed);
      };
    }
  }

 protected:
  // Called when the number of listeners for a type goes from 0 to 1 or from 1 to 0; the engine
  // uses it to hold objects that listen to enter-frame and similar broadcasts.
  virtual void listenersChanged(const std::string& type, bool hasListeners) {}

 private:
  using ListenerId = uint64_t;
  struct Entry {
    ListenerId id;
    std::string type;
    bool capture;
    int priority;
    ListenerKey key;
    std::shared_ptr<Listener> fn;  // shared so that a dispatch snapshot outlives removal
    std::shared_ptr<bool> alive;
  };
  using Entries = std::vector<Entry>;
  // The listeners, apart from the object so that a connection can tell whether they are gone.
  // The list is shared with the dispatches running over it, and copied before it is changed
  // while one does.
  struct Table {
    EventDispatcher* owner;
    std::shared_ptr<Entries> entries;
    Entries& changeable();
  };
  class ListenerLink;

  Connection add(const std::string& type, const ListenerKey& key, Listener fn, bool useCapture, int priority);
  bool removeById(ListenerId id);
  void invokeListeners(Event& event, bool capturePhase);
  // Whether a listener here hears this type in that phase, and whether anyone on the event's
  // path would hear it.
  bool hears(std::string_view type, bool capturePhase) const;
  bool anyoneHears(std::string_view type, bool bubbles) const;
  size_t countFor(const std::string& type) const;

  std::shared_ptr<Table> table_;
};

}  // namespace engine
