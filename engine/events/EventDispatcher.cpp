#include "engine/events/EventDispatcher.h"

#include <algorithm>

#include "engine/events/ErrorReporter.h"

namespace engine {

namespace {
ListenerId nextListenerId = 1;
}

EventDispatcher::~EventDispatcher() {
  for (auto& e : listeners_) *e.alive = false;
}

ListenerId EventDispatcher::addEventListener(const std::string& type, Listener fn, bool useCapture,
                                             int priority) {
  bool had = countFor(type) != 0;
  Entry e{nextListenerId++, type, useCapture, priority, std::make_shared<Listener>(std::move(fn)),
          std::make_shared<bool>(true)};
  // Keep the list ordered by priority (descending), stable for equal priorities.
  auto pos = std::find_if(listeners_.begin(), listeners_.end(),
                          [&](const Entry& x) { return x.priority < priority; });
  ListenerId id = e.id;
  listeners_.insert(pos, std::move(e));
  if (!had) listenersChanged(type, true);
  return id;
}

bool EventDispatcher::removeEventListener(ListenerId id) {
  auto it = std::find_if(listeners_.begin(), listeners_.end(), [&](const Entry& e) { return e.id == id; });
  if (it == listeners_.end()) return false;
  *it->alive = false;
  std::string type = it->type;
  listeners_.erase(it);
  if (countFor(type) == 0) listenersChanged(type, false);
  return true;
}

void EventDispatcher::removeEventListeners(const std::string& type) {
  bool had = false;
  for (auto it = listeners_.begin(); it != listeners_.end();) {
    if (it->type == type) {
      *it->alive = false;
      it = listeners_.erase(it);
      had = true;
    } else {
      ++it;
    }
  }
  if (had) listenersChanged(type, false);
}

bool EventDispatcher::hasEventListener(const std::string& type) const { return countFor(type) != 0; }

size_t EventDispatcher::countFor(const std::string& type) const {
  return static_cast<size_t>(
      std::count_if(listeners_.begin(), listeners_.end(), [&](const Entry& e) { return e.type == type; }));
}

void EventDispatcher::invokeListeners(Event& event, bool capturePhase) {
  // Copy first: listeners may add or remove listeners, here or anywhere, while we call them.
  std::vector<std::pair<std::shared_ptr<Listener>, std::shared_ptr<bool>>> snapshot;
  for (auto& e : listeners_)
    if (e.type == event.type() && e.capture == capturePhase) snapshot.emplace_back(e.fn, e.alive);
  if (snapshot.empty()) return;
  // Keep this object alive while its own listeners run (a listener may drop the last owner).
  std::shared_ptr<EventDispatcher> self;
  if (auto weak = weak_from_this(); !weak.expired()) self = weak.lock();
  event.currentTarget_ = this;
  for (auto& [fn, alive] : snapshot) {
    if (!*alive) continue;
    guarded([&] { (*fn)(event); });
    if (event.stoppedImmediately_) break;
  }
}

bool EventDispatcher::dispatchEvent(Event& event) {
  // Fix the path before anyone runs: ancestors, nearest first.
  std::vector<std::shared_ptr<EventDispatcher>> path;
  for (EventDispatcher* p = dispatchParent(); p; p = p->dispatchParent()) {
    auto weak = p->weak_from_this();
    if (!weak.expired()) path.push_back(weak.lock());
  }
  std::shared_ptr<EventDispatcher> self;
  if (auto weak = weak_from_this(); !weak.expired()) self = weak.lock();

  event.target_ = this;
  event.stopped_ = event.stoppedImmediately_ = false;

  event.phase_ = EventPhase::Capturing;
  for (auto it = path.rbegin(); it != path.rend() && !event.stopped_; ++it) (*it)->invokeListeners(event, true);

  if (!event.stopped_) {
    event.phase_ = EventPhase::AtTarget;
    invokeListeners(event, false);
  }

  if (event.bubbles()) {
    event.phase_ = EventPhase::Bubbling;
    for (auto it = path.begin(); it != path.end() && !event.stopped_; ++it) (*it)->invokeListeners(event, false);
  }
  event.phase_ = EventPhase::None;
  event.currentTarget_ = nullptr;
  return true;
}

bool EventDispatcher::dispatchEvent(const std::string& type, bool bubbles) {
  Event e(type, bubbles);
  return dispatchEvent(e);
}

}  // namespace engine
