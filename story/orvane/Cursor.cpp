#include "story/orvane/Cursor.h"

#include <cmath>

#include "engine/Context.h"
#include "engine/art/ArtLibrary.h"
#include "engine/display/Stage.h"
#include "engine/events/MouseEvent.h"
#include "story/Game.h"

namespace story::orvane {

Cursor::Cursor(engine::Context& ctx) : engine::MovieClip(ctx, ctx.art().timeline("Cursor")), ctx_(ctx) {
  // The clip sits right by the pointer, so it must let the mouse through to what lies under it.
  setMouseEnabled(false);
  setMouseChildren(false);
  stage_ += addEventListener(engine::Event::ADDED_TO_STAGE, this, &Cursor::onAddedToStage);
  stage_ += addEventListener(engine::Event::REMOVED_FROM_STAGE, this, &Cursor::onRemovedFromStage);
}

void Cursor::onAddedToStage(engine::Event& e) {
  if (e.target() != this) return;
  onStage_.clear();
  ctx_.stage().hidePointer();
  if (auto* game = Game::holding(*this)) {
    StoryState& state = game->state();
    onStage_ +=
        game->addEventListener(engine::MouseEvent::CLICK, [&state](engine::Event&) { state.snd.playSound_fnc(0); });
  }
  onStage_ += addEventListener(engine::Event::ENTER_FRAME, [this](engine::Event&) { follow(); });
  // A press is tested where the finger is now: the cursor moves on the way down to whatever
  // the pointer reached, before any pick-up or find test in the game hears it. A touch lands
  // and moves at once, with no frame between for the per-frame follow.
  auto now = [this](engine::Event&) { follow(); };
  for (const char* type :
       {engine::MouseEvent::MOUSE_DOWN, engine::MouseEvent::MOUSE_MOVE, engine::MouseEvent::MOUSE_UP})
    onStage_ += ctx_.stage().addEventListener(type, now, true);
  follow();
}

void Cursor::onRemovedFromStage(engine::Event& e) {
  if (e.target() != this) return;
  onStage_.clear();
  ctx_.stage().showPointer();
}

void Cursor::follow() {
  auto* p = parent();
  if (!p) return;
  engine::Point local = p->globalToLocal(ctx_.stage().pointer());
  // The turned container leaves crumbs of rounding; the pointer stands on whole pixels.
  setX(std::round(local.x * 1000) / 1000 + 3);
  // A y of 119.99996 becomes 120 and then 123.
  setY(std::round(local.y * 1000) / 1000 + 3);
}

}  // namespace story::orvane
