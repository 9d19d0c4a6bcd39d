#include "engine/events/Connection.h"

#include <algorithm>

namespace engine {

void ConnectionSet::add(Connection c) {
  if (!c.connected()) return;
  connections_.push_back(std::move(c));
  // One-shot registrations end by themselves; forget them now and then so that a long-lived
  // set does not grow with every delay it ever held.
  if (connections_.size() >= pruneAt_) prune();
}

void ConnectionSet::prune() {
  connections_.erase(
      std::remove_if(connections_.begin(), connections_.end(), [](const Connection& c) { return !c.connected(); }),
      connections_.end());
  pruneAt_ = std::max<size_t>(16, connections_.size() * 2);
}

void ConnectionSet::clear() noexcept {
  // Move the list out first: ending a registration may run code that adds to this set.
  auto all = std::move(connections_);
  connections_.clear();
  while (!all.empty()) all.pop_back();
  pruneAt_ = 16;
}

size_t ConnectionSet::size() const {
  return static_cast<size_t>(
      std::count_if(connections_.begin(), connections_.end(), [](const Connection& c) { return c.connected(); }));
}

}  // namespace engine
