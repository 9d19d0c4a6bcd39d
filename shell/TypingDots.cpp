#include "shell/TypingDots.h"

#include "engine/Engine.h"
#include "engine/art/ArtLibrary.h"

namespace shell {

TypingDots::TypingDots() : engine::MovieClip(engine::Engine::current().art().timeline("TypingDots")) {
  addFrameScript(1, [this] { stop(); });
  if (totalFrames() > 2) addFrameScript(totalFrames(), [this] { gotoAndPlay(2); });
  stop();
}

}  // namespace shell
