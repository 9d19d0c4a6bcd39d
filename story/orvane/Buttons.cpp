/*
 * Gives buttons their hover look and sound and passes clicks to the subclass's onClick. Pointer
 * listeners are connected on reaching the stage and dropped on leaving it, so a button that comes
 * back doesn't answer twice.
 */
#include "story/orvane/Buttons.h"

#include "engine/Context.h"
#include "engine/art/ArtLibrary.h"
#include "engine/events/MouseEvent.h"
#include "story/Game.h"

namespace story::orvane {

Buttons::Buttons(engine::Context& ctx, const std::string& symbol)
    : engine::MovieClip(ctx, ctx.art().timeline(symbol)), ctx_(ctx) {
  // With its children deaf to the mouse, the button itself is the event's target, which the hover
  // handlers rely on to change the right clip.
  setMouseChildren(false);
  stage_ += addEventListener(engine::Event::ADDED_TO_STAGE, this, &Buttons::onAddedToStage);
  stage_ += addEventListener(engine::Event::REMOVED_FROM_STAGE, this, &Buttons::onRemovedFromStage);
}

void Buttons::onAddedToStage(engine::Event&) {
  pointer_ += addEventListener(engine::MouseEvent::MOUSE_OVER, this, &Buttons::onOver);
  pointer_ += addEventListener(engine::MouseEvent::MOUSE_OUT, this, &Buttons::onOut);
  pointer_ += addEventListener(engine::MouseEvent::CLICK, this, &Buttons::onClicked);
}

void Buttons::onRemovedFromStage(engine::Event&) { pointer_.clear(); }

void Buttons::onOver(engine::MouseEvent& e) {
  // The active flag holds back the hover changes; clicks are passed on to onClick regardless.
  if (!active) return;
  if (auto* clip = dynamic_cast<engine::MovieClip*>(e.target())) clip->gotoAndStop(2);
  auto* game = Game::holding(*this);
  if (!game) return;
  auto& snd = game->state().snd;
  // The hover sound needs the sound switched on and a sound list that is not empty.
  if (snd.kept.soundTrigger && !snd.soundArray.empty()) snd.playSound_fnc(1);
}

void Buttons::onOut(engine::MouseEvent& e) {
  if (!active) return;
  if (auto* clip = dynamic_cast<engine::MovieClip*>(e.target())) clip->gotoAndStop(1);
}

}  // namespace story::orvane
