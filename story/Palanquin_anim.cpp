/*
 * Plays its timeline with a sound hooked to frame 49; outside a game the frame passes silently.
 */
#include "story/Palanquin_anim.h"

#include "engine/Context.h"
#include "engine/art/ArtLibrary.h"
#include "story/Game.h"

namespace story {

Palanquin_anim::Palanquin_anim(engine::Context& ctx) : engine::MovieClip(ctx, ctx.art().timeline("Palanquin_anim")) {
  addFrameScript(49, [this] {
    if (auto* game = Game::holding(*this)) game->state().snd.playSound_fnc(8, 3);
  });
}

}  // namespace story
