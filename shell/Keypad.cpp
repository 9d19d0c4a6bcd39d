/*
 * Picks each button's look once, when the keypad is built; a button the art lacks is skipped.
 */
#include "shell/Keypad.h"

#include "engine/art/ArtLibrary.h"

namespace shell {

Keypad::Keypad(engine::Context& context) : engine::MovieClip(context, context.art().timeline("Keypad")) {
  if (auto call = getChild<engine::MovieClip>("b13")) call->gotoAndStop(1);
  if (auto cancel = getChild<engine::MovieClip>("b14")) cancel->gotoAndStop(2);
}

}  // namespace shell
