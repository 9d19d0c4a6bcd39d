#pragma once
#include <memory>

#include "engine/Context.h"
#include "engine/display/MovieClip.h"

namespace story {

// Says the speech cloud's phrase ("story.cloud.FRAME") whenever the cloud shows a new one, and
// again when the child taps it. A tap that moves the cloud on says the new phrase at once,
// cutting the old. Lives as long as the cloud.
void voiceCloud(engine::Context& ctx, const std::shared_ptr<engine::MovieClip>& cloud);

}  // namespace story
