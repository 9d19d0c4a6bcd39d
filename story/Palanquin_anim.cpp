/*
 * Builds the clip from its art timeline and ties the fanfare sound to one of its frames.
 */
#include "story/Palanquin_anim.h"

#include "engine/Context.h"
#include "engine/art/ArtLibrary.h"
#include "story/orvane/Snd.h"

namespace story {

Palanquin_anim::Palanquin_anim(engine::Context& ctx)
    : engine::MovieClip(ctx, ctx.art().timeline("Palanquin_anim")) {
  addFrameScript(49, [&ctx] { orvane::Snd::playSound_fnc(ctx, 8, 3); });
}

}  // namespace story
