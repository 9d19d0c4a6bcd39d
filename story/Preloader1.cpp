#include "story/Preloader1.h"

#include "engine/art/ArtLibrary.h"
#include "engine/Context.h"
#include "story/Game.h"

namespace story {

Preloader1::Preloader1(engine::Context& ctx) : engine::MovieClip(ctx, ctx.art().timeline("Preloader1")) {
  setName("preloader");
  stop();
  gotoAndStop(2);
  addChild(std::make_shared<Game>(ctx));
}

}  // namespace story
