/*
 * A click flips the effects and the music through the sound service of the game that holds the
 * button.
 */
#include "story/orvane/Sound_btn.h"

#include "story/Game.h"

namespace story::orvane {

Sound_btn::Sound_btn(engine::Context& ctx) : Buttons(ctx, "Sound_btn") { gotoAndStop(1); }

void Sound_btn::onClick(engine::Event&) {
  gotoAndStop(2);
  auto* game = Game::holding(*this);
  if (!game) return;
  game->state().snd.soundTrigger_fnc();
  game->state().snd.music_fnc();
}

}  // namespace story::orvane
