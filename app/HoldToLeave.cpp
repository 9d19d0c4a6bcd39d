/*
 * Measures a hold from its first press; a caller has to poll due to learn of it.
 */
#include "app/HoldToLeave.h"

namespace app {

void HoldToLeave::press(int64_t nowMs) {
  if (since_) return;
  since_ = nowMs;
  fired_ = false;
}

bool HoldToLeave::due(int64_t nowMs) {
  if (!since_ || fired_ || nowMs - *since_ < holdMs_) return false;
  fired_ = true;
  return true;
}

}  // namespace app
