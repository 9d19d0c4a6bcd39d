/*
 * Stands on frame 2 and holds the game, passing display objects to the layer setting as they are
 * added below it.
 */
#include "story/Preloader1.h"

#include "engine/Context.h"
#include "engine/art/ArtLibrary.h"
#include "story/Game.h"
#include "story/orvane/Main.h"

namespace story {

Preloader1::Preloader1(engine::Context& ctx, std::shared_ptr<orvane::SndPersisting> persisting)
    : engine::MovieClip(ctx, ctx.art().timeline("Preloader1")) {
  setName("preloader");
  stop();
  gotoAndStop(2);
  own_ += addEventListener(engine::Event::ADDED, [](engine::Event& e) {
    if (auto* obj = dynamic_cast<engine::DisplayObject*>(e.target())) orvane::Main::keepPicturesAsLayers(*obj);
  });
  // Covers what the timeline placed before the listener existed; the game is added after both, so
  // its arrival is heard.
  orvane::Main::keepPicturesAsLayers(*this);
  addChild(std::make_shared<Game>(ctx, std::move(persisting)));
}

}  // namespace story
