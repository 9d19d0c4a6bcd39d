/*
 * Counts wrong answers and turns the third in a row into a timed lock.
 */
#include "promo/GateTries.h"

namespace promo {

bool GateTries::wrong(int64_t nowMs) {
  if (++wrongInRow_ < kWrongBeforeLock) return false;
  // Starting from zero allows three new tries after the lock.
  wrongInRow_ = 0;
  lockedUntilMs_ = nowMs + kLockMs;
  return true;
}

}  // namespace promo
