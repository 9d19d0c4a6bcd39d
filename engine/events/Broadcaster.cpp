#include "engine/events/Broadcaster.h"

#include <algorithm>

namespace engine {

void Broadcaster::subscribe(EventDispatcher* d) {
  for (auto& m : members_)
    if (m.raw == d) return;
  // An object may start listening in its constructor, before any shared_ptr owns it: then the
  // strong reference is taken at the first broadcast.
  members_.push_back({d, d->weak_from_this().lock()});
}

void Broadcaster::unsubscribe(EventDispatcher* d) {
  auto it = std::find_if(members_.begin(), members_.end(), [&](const Member& m) { return m.raw == d; });
  if (it == members_.end()) return;
  // Move the reference out first: dropping it may destroy the object, whose destructor may
  // come back here.
  auto keep = std::move(it->strong);
  members_.erase(it);
}

void Broadcaster::broadcast() {
  // The round's list is kept from round to round (a broadcast inside one makes its own).
  std::vector<EventDispatcher*> round = std::move(round_);
  round.clear();
  for (auto& m : members_) {
    if (!m.strong) m.strong = m.raw->weak_from_this().lock();
    round.push_back(m.raw);
  }
  for (EventDispatcher* d : round) {
    auto it = std::find_if(members_.begin(), members_.end(), [&](const Member& m) { return m.raw == d; });
    if (it == members_.end()) continue;  // left during this round
    auto keep = it->strong;
    Event e(type_);
    d->dispatchEvent(e);
  }
  round.clear();
  round_ = std::move(round);
}

}  // namespace engine
