/*
 * Frame 1 stops the clip; with more than two frames, the last one jumps back to frame 2.
 */
#include "shell/TypingDots.h"

#include "engine/art/ArtLibrary.h"

namespace shell {

TypingDots::TypingDots(engine::Context& context) : engine::MovieClip(context, context.art().timeline("TypingDots")) {
  addFrameScript(1, [this] { stop(); });
  if (totalFrames() > 2) addFrameScript(totalFrames(), [this] { gotoAndPlay(2); });
  stop();
}

}  // namespace shell
