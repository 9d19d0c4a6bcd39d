#include "shell/Keypad.h"

#include "engine/Engine.h"
#include "engine/art/ArtLibrary.h"

namespace shell {

Keypad::Keypad() : engine::MovieClip(engine::Engine::current().art().timeline("Keypad")) {
  if (auto call = getChild<engine::MovieClip>("b13")) call->gotoAndStop(1);
  if (auto cancel = getChild<engine::MovieClip>("b14")) cancel->gotoAndStop(2);
}

}  // namespace shell
