#pragma once
#include <cstdint>
#include <optional>

namespace app {

// A grown-up's way out of a window that ignores quits: one key held down, unbroken, for a
// while. A toddler's short presses and mashing never get there; the key's repeats change nothing.
class HoldToLeave {
 public:
  explicit HoldToLeave(int64_t holdMs) : holdMs_(holdMs) {}

  // The key went down at nowMs; a press while it is held already (a repeat) is not a new start.
  void press(int64_t nowMs);
  // The key went up, or the window lost the focus: the hold starts again from nothing.
  void release() { since_.reset(); }
  // Whether the key is held now.
  bool held() const { return since_.has_value(); }
  // How much of the hold has passed at nowMs, 0 (not held) to 1 (the whole time).
  double share(int64_t nowMs) const;
  // Whether the key has been held for the whole time: true once per hold.
  bool due(int64_t nowMs);

 private:
  int64_t holdMs_;
  std::optional<int64_t> since_;
  bool fired_ = false;
};

}  // namespace app
