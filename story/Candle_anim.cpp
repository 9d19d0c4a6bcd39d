/*
 * Frame scripts drive the clip: the first starts the nested candle, and the EndEvent sent at 120
 * is what Level13_scr waits for.
 */
#include "story/Candle_anim.h"

#include "engine/Context.h"
#include "engine/art/ArtLibrary.h"

namespace story {

Candle_anim::Candle_anim(engine::Context& ctx) : engine::MovieClip(ctx, ctx.art().timeline("Candle_anim")) {
  addFrameScript(1, [this] {
    if (auto candle = getChild<engine::MovieClip>("candle_obj")) candle->gotoAndPlay(2);
  });
  addFrameScript(120, [this] { dispatchEvent("EndEvent"); });
}

}  // namespace story
