#include "engine/events/EventDispatcher.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#if defined(__GNUG__)
#include <cxxabi.h>
#endif

#include "engine/events/ErrorReporter.h"

namespace engine {

namespace {
// Ids are not reused, so a stale link cannot remove a newer listener.
uint64_t nextListenerId = 1;
size_t listenersAlive = 0;
}  // namespace

class EventDispatcher::ListenerLink : public Connection::Link {
 public:
  ListenerLink(std::weak_ptr<Table> table, ListenerId id, std::shared_ptr<bool> alive)
      : table_(std::move(table)), id_(id), alive_(std::move(alive)) {}
  void end() noexcept override {
    if (!*alive_) return;
    auto table = table_.lock();
    if (!table) return;
    // Ending a connection never throws: not even out of memory, which it cannot pass on from here.
    try {
      guarded([&] { table->owner->removeById(id_); }, "ending a listener's connection");
    } catch (...) {
      *alive_ = false;
    }
  }
  bool live() const noexcept override { return *alive_; }

 private:
  std::weak_ptr<Table> table_;
  ListenerId id_;
  std::shared_ptr<bool> alive_;
};

std::string EventDispatcher::describe() const {
  const char* raw = typeid(*this).name();
#if defined(__GNUG__)
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(raw, nullptr, nullptr, &status), std::free);
  if (status == 0 && plain) return plain.get();
#endif
  return raw;
}

EventDispatcher::Entries& EventDispatcher::Table::changeable() {
  if (entries.use_count() > 1) entries = std::make_shared<Entries>(*entries);
  return *entries;
}

EventDispatcher::~EventDispatcher() {
  if (!table_) return;
  for (auto& e : *table_->entries) *e.alive = false;
  listenersAlive -= table_->entries->size();
}

size_t EventDispatcher::liveListeners() { return listenersAlive; }

Connection EventDispatcher::addEventListener(const std::string& type, Listener fn, bool useCapture, int priority) {
  return add(type, {}, std::move(fn), useCapture, priority);
}

Connection EventDispatcher::addEventListener(const std::string& type, const ListenerKey& key, Listener fn,
                                             bool useCapture, int priority) {
  if (table_ && !key.empty())
    for (auto& e : *table_->entries)
      if (e.key == key && e.type == type && e.capture == useCapture) return {};
  return add(type, key, std::move(fn), useCapture, priority);
}

Connection EventDispatcher::add(const std::string& type, const ListenerKey& key, Listener fn, bool useCapture,
                                int priority) {
  if (!table_) table_ = std::make_shared<Table>(Table{this, std::make_shared<Entries>()});
  bool had = countFor(type) != 0;
  auto alive = std::make_shared<bool>(true);
  Entry e{nextListenerId++, type, useCapture, priority, key, std::make_shared<Listener>(std::move(fn)), alive};
  // Keep the list ordered by priority (descending), stable for equal priorities.
  auto& entries = table_->changeable();
  auto pos = std::find_if(entries.begin(), entries.end(), [&](const Entry& x) { return x.priority < priority; });
  ListenerId id = e.id;
  entries.insert(pos, std::move(e));
  listenersAlive++;
  if (!had) listenersChanged(type, true);
  return Connection(std::make_unique<ListenerLink>(table_, id, std::move(alive)));
}

bool EventDispatcher::removeById(ListenerId id) {
  if (!table_) return false;
  const auto& current = *table_->entries;
  auto found = std::find_if(current.begin(), current.end(), [&](const Entry& e) { return e.id == id; });
  if (found == current.end()) return false;
  auto& entries = table_->changeable();
  auto it = entries.begin() + (found - current.begin());
  *it->alive = false;
  std::string type = it->type;
  entries.erase(it);
  listenersAlive--;
  if (countFor(type) == 0) listenersChanged(type, false);
  return true;
}

bool EventDispatcher::removeEventListener(const std::string& type, const ListenerKey& key, bool useCapture) {
  if (!table_ || key.empty()) return false;
  for (auto& e : *table_->entries)
    if (e.key == key && e.type == type && e.capture == useCapture) return removeById(e.id);
  return false;
}

void EventDispatcher::removeEventListeners(const std::string& type) {
  if (!table_) return;
  if (countFor(type) == 0) return;
  bool had = false;
  auto& entries = table_->changeable();
  for (auto it = entries.begin(); it != entries.end();) {
    if (it->type == type) {
      *it->alive = false;
      it = entries.erase(it);
      listenersAlive--;
      had = true;
    } else {
      ++it;
    }
  }
  if (had) listenersChanged(type, false);
}

bool EventDispatcher::hasEventListener(const std::string& type) const { return countFor(type) != 0; }

size_t EventDispatcher::listenerCount() const { return table_ ? table_->entries->size() : 0; }

size_t EventDispatcher::countFor(const std::string& type) const {
  if (!table_) return 0;
  const auto& entries = *table_->entries;
  return static_cast<size_t>(
      std::count_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.type == type; }));
}

bool EventDispatcher::hears(std::string_view type, bool capturePhase) const {
  if (!table_) return false;
  for (auto& e : *table_->entries)
    if (e.capture == capturePhase && e.type == type) return true;
  return false;
}

void EventDispatcher::invokeListeners(Event& event, bool capturePhase) {
  if (!hears(event.type(), capturePhase)) return;
  // Hold the list of this moment: listeners may add or remove listeners, here or anywhere,
  // while we call them, and such a change then works on a copy of it.
  std::shared_ptr<const Entries> list = table_->entries;
  // Keep this object alive while its own listeners run (a listener may drop the last owner).
  std::shared_ptr<EventDispatcher> self;
  if (auto weak = weak_from_this(); !weak.expired()) self = weak.lock();
  event.currentTarget_ = this;
  for (const Entry& e : *list) {
    if (e.type != event.type() || e.capture != capturePhase || !*e.alive) continue;
    // clang 14 cannot capture a binding
    guarded([&event, &listener = *e.fn] { listener(event); }, [&event] { return describeListener(event); });
    if (event.stoppedImmediately_) break;
  }
}

namespace {
// The ancestors an event passes through, nearest first, held alive for the dispatch; held
// in place for the depths the display tree has, without an allocation.
class DispatchPath {
 public:
  void push(std::shared_ptr<EventDispatcher> d) {
    if (size_ < near_.size())
      near_[size_] = std::move(d);
    else
      far_.push_back(std::move(d));
    ++size_;
  }
  size_t size() const { return size_; }
  EventDispatcher& operator[](size_t i) const { return i < near_.size() ? *near_[i] : *far_[i - near_.size()]; }

 private:
  std::array<std::shared_ptr<EventDispatcher>, 16> near_{};
  std::vector<std::shared_ptr<EventDispatcher>> far_;
  size_t size_ = 0;
};
}  // namespace

bool EventDispatcher::anyoneHears(std::string_view type, bool bubbles) const {
  if (hears(type, false)) return true;
  for (EventDispatcher* p = dispatchParent(); p; p = p->dispatchParent())
    if (p->hears(type, true) || (bubbles && p->hears(type, false))) return true;
  return false;
}

bool EventDispatcher::dispatchEvent(Event& event) {
  event.target_ = this;
  event.stopped_ = event.stoppedImmediately_ = false;
  // Most events reach nobody (a stage change told to every descendant): then there is no path
  // to fix.
  if (!anyoneHears(event.type(), event.bubbles())) {
    event.phase_ = EventPhase::None;
    event.currentTarget_ = nullptr;
    return true;
  }
  // Fix the path before anyone runs: ancestors, nearest first.
  DispatchPath path;
  for (EventDispatcher* p = dispatchParent(); p; p = p->dispatchParent()) {
    auto weak = p->weak_from_this();
    if (!weak.expired()) path.push(weak.lock());
  }
  std::shared_ptr<EventDispatcher> self;
  if (auto weak = weak_from_this(); !weak.expired()) self = weak.lock();

  event.phase_ = EventPhase::Capturing;
  for (size_t i = path.size(); i > 0 && !event.stopped_; --i) path[i - 1].invokeListeners(event, true);

  if (!event.stopped_) {
    event.phase_ = EventPhase::AtTarget;
    invokeListeners(event, false);
  }

  if (event.bubbles()) {
    event.phase_ = EventPhase::Bubbling;
    for (size_t i = 0; i < path.size() && !event.stopped_; ++i) path[i].invokeListeners(event, false);
  }
  event.phase_ = EventPhase::None;
  event.currentTarget_ = nullptr;
  return true;
}

bool EventDispatcher::dispatchEvent(std::string_view type, bool bubbles) {
  // An event nobody on the path hears is not made at all: nothing could tell it was.
  if (!anyoneHears(type, bubbles)) return true;
  Event e(std::string(type), bubbles);
  return dispatchEvent(e);
}

}  // namespace engine
