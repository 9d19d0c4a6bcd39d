/*
 * Times one key's hold from its first press, using only the times the caller passes in.
 */
#include "app/HoldToLeave.h"

namespace app {

void HoldToLeave::press(int64_t nowMs) {
  if (since_) return;
  since_ = nowMs;
  fired_ = false;
}

double HoldToLeave::share(int64_t nowMs) const {
  if (!since_) return 0;
  if (holdMs_ <= 0) return 1;
  double part = static_cast<double>(nowMs - *since_) / static_cast<double>(holdMs_);
  return part < 0 ? 0 : part > 1 ? 1 : part;
}

// Pressed at 1000 with a hold of 3000, this is first true from 4000.
bool HoldToLeave::due(int64_t nowMs) {
  if (!since_ || fired_ || nowMs - *since_ < holdMs_) return false;
  fired_ = true;
  return true;
}

}  // namespace app
