#pragma once
#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

// One registration (a listener, a pending delay, a running tween) as something a caller owns:
// dropping the connection ends the registration. Ending is always safe: a registration whose
// target, scheduler or tween is already gone ends as nothing.
class Connection {
 public:
  // What a registration does to end itself, and whether it still stands.
  struct Link {
    virtual ~Link() = default;
    virtual void end() noexcept = 0;
    virtual bool live() const noexcept = 0;
  };

  Connection() = default;
  explicit Connection(std::unique_ptr<Link> link) : link_(std::move(link)) {}
  Connection(Connection&& other) noexcept = default;
  Connection& operator=(Connection&& other) noexcept {
    if (this != &other) {
      disconnect();
      link_ = std::move(other.link_);
    }
    return *this;
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection() { disconnect(); }

  // Ends the registration now.
  void disconnect() noexcept {
    if (auto link = std::move(link_)) link->end();
  }
  // Lets the registration stand for good: the connection forgets it without ending it.
  void detach() noexcept { link_.reset(); }
  // Whether the registration still stands (it may have ended by itself: a delay that ran, a
  // tween that finished, a target that is gone).
  bool connected() const noexcept { return link_ && link_->live(); }

 private:
  std::unique_ptr<Link> link_;
};

// The connections of one owner (a screen, a game visit, a control): clear() or the set's end
// ends them all at once, the newest first.
class ConnectionSet {
 public:
  ConnectionSet() = default;
  ConnectionSet(ConnectionSet&&) noexcept = default;
  ConnectionSet& operator=(ConnectionSet&& other) noexcept {
    if (this != &other) {
      clear();
      connections_ = std::move(other.connections_);
    }
    return *this;
  }
  ~ConnectionSet() { clear(); }

  // Keeps c in the set (an empty or spent connection is dropped at once).
  void add(Connection c);
  ConnectionSet& operator+=(Connection c) {
    add(std::move(c));
    return *this;
  }
  // Ends every connection of the set.
  void clear() noexcept;
  // How many registrations of the set still stand.
  size_t size() const;
  bool empty() const { return size() == 0; }

 private:
  void prune();
  std::vector<Connection> connections_;
  size_t pruneAt_ = 16;
};

}  // namespace engine
