// The child's place kept from one start to the next: saved on every screen, after each chat
// exchange, on muting and in the background; restored by the first start-up, forgotten by the
// finale's restart.
#include "engine/device/Config.h"
#include "shell/PhoneShell.h"
#include "shell/SavedProgress.h"

namespace shell {

bool PhoneShell::childMuted() const {
  if (heldMute_) return false;  // the parent's mute is the parent's setting, not the child's place
  auto mute = clip("mute_btn");
  if (mute && !mute->visible()) return cuD == 2;  // a game screen hides the button and keeps its frame in cuD
  return muteFrame() == 2;
}

void PhoneShell::keepProgress() {
  if (!keepsProgress(ctx_.settings()) || !started_) return;
  SavedProgress(ctx_.store()).save(ProgressSnapshot::of(*this, childMuted()));
}

std::optional<ProgressSnapshot> PhoneShell::takeSavedProgress() {
  bool first = !started_;
  started_ = true;
  if (!keepsProgress(ctx_.settings())) return std::nullopt;
  SavedProgress saved(ctx_.store());
  if (!first) {
    saved.clear();
    return std::nullopt;
  }
  auto snapshot = saved.load();
  if (snapshot && snapshot->muted) {
    if (auto mute = clip("mute_btn")) mute->gotoAndStop(2);
    pauseSound = true;
  }
  return snapshot;
}

}  // namespace shell
