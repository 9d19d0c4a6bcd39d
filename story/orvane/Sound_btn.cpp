/*
 * Passes a click to two separate flags in Snd, the effects first and then the music.
 */
#include "story/orvane/Sound_btn.h"

#include "story/orvane/Snd.h"

namespace story::orvane {

Sound_btn::Sound_btn(engine::Context& ctx) : Buttons(ctx, "Sound_btn") { gotoAndStop(1); }

void Sound_btn::onClick(engine::Event&) {
  gotoAndStop(2);
  Snd::soundTrigger_fnc();
  Snd::music_fnc(ctx_);
}

}  // namespace story::orvane
