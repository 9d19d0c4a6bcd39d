#include "shell/PhoneShell.h"

namespace shell {

void PhoneShell::setupAdvertising() {}

void PhoneShell::timerHandler(engine::Event&) {}

void PhoneShell::handleVideoAdEvent(engine::Event&) {}

void PhoneShell::onAdsEvent(engine::Event&) {}

}  // namespace shell
