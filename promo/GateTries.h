#pragma once
#include <cstdint>

namespace promo {

// The gate's count of wrong answers in a row: the third locks it for a while, so that pressing
// keys at random gets a child nowhere. The time is passed in (the engine's clock, in
// milliseconds), never read here.
class GateTries {
 public:
  static constexpr int kWrongBeforeLock = 3;
  static constexpr int64_t kLockMs = 30000;

  // Counts a wrong answer; returns whether it locked the gate.
  bool wrong(int64_t nowMs);
  // A right answer starts the count again.
  void right() { wrongInRow_ = 0; }
  bool locked(int64_t nowMs) const { return nowMs < lockedUntilMs_; }
  // When the lock ends (in the past once it has).
  int64_t lockedUntilMs() const { return lockedUntilMs_; }

 private:
  int wrongInRow_ = 0;
  int64_t lockedUntilMs_ = 0;
};

}  // namespace promo
