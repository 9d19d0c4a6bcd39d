#pragma once
#include <SDL_keycode.h>

namespace app {

// The stage's key code for an SDL key (letters 65–90, digits 48–57, arrows 37–40, space 32,
// enter 13, escape 27, and a few more), or 0 for a key the stage is not told about.
unsigned stageKeyCode(SDL_Keycode key);

}  // namespace app
