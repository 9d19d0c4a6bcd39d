/*
 * Translates SDL keys to stage key codes, contiguous runs by their offset and the rest by a
 * switch.
 */
#include "app/KeyMap.h"

namespace app {

unsigned stageKeyCode(SDL_Keycode key) {
  // SDLK_c is two past SDLK_a, so it gives 67.
  if (key >= SDLK_a && key <= SDLK_z) return 65 + static_cast<unsigned>(key - SDLK_a);
  if (key >= SDLK_0 && key <= SDLK_9) return 48 + static_cast<unsigned>(key - SDLK_0);
  // SDL orders the keypad 1 to 9 and then 0, so 0 needs its own case below.
  if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return 97 + static_cast<unsigned>(key - SDLK_KP_1);
  switch (key) {
    case SDLK_KP_0: return 96;
    case SDLK_LEFT: return 37;
    case SDLK_UP: return 38;
    case SDLK_RIGHT: return 39;
    case SDLK_DOWN: return 40;
    case SDLK_SPACE: return 32;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return 13;
    case SDLK_ESCAPE: return 27;
    case SDLK_BACKSPACE: return 8;
    case SDLK_TAB: return 9;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return 16;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return 17;
    case SDLK_LALT:
    case SDLK_RALT: return 18;
    case SDLK_DELETE: return 46;
    default: return 0;
  }
}

}  // namespace app
