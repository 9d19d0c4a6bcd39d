/*
 * Shows the start menu and, on Play, replaces it with a scene host under the same game. Reaching
 * the stage connects the button and announces the first background; leaving it drops the button's
 * listener.
 */
#include "story/Menu_scr.h"

#include "engine/Context.h"
#include "engine/art/ArtLibrary.h"
#include "engine/events/MouseEvent.h"
#include "story/Game.h"
#include "story/SceneHost.h"
#include "story/StoryScenes.h"

namespace story {

Menu_scr::Menu_scr(engine::Context& ctx) : engine::MovieClip(ctx, ctx.art().timeline("Menu_scr")), ctx_(ctx) {
  stage_ += addEventListener(engine::Event::ADDED_TO_STAGE, this, &Menu_scr::onStage);
  stage_ += addEventListener(engine::Event::REMOVED_FROM_STAGE, [this](engine::Event& e) {
    if (e.target() == this) play_.clear();
  });
}

void Menu_scr::onStage(engine::Event& e) {
  if (e.target() != this) return;
  if (auto play = getChildByName("play_btn"))
    play_ += play->addEventListener(engine::MouseEvent::CLICK, this, &Menu_scr::onPlay);
  // Play builds the first scene at once, in the menu's place: its background's pictures are
  // rasterized while the menu stands.
  if (auto* p = parent()) announceScene(ctx_, p->self(), 0);
}

void Menu_scr::onPlay(engine::Event&) {
  // Holds the menu alive through the handler, since removing it may drop the last other share.
  auto keep = self();
  auto* game = Game::holding(*this);
  if (auto* p = parent()) p->removeChild(this);
  if (!game) return;
  auto host = std::make_shared<SceneHost>(ctx_, game->sharedState());
  // The link is set before the host is added, because reaching the stage makes the host build its
  // first scene at once.
  game->state().game.level = host;
  game->addChild(host);
}

}  // namespace story
