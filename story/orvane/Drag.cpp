/*
 * Moves a tool with the cursor through three listener sets: armed_ waits for a press, carrying_
 * follows the cursor until release, and flight_ brings a missed tool home. A miss leaves armed_
 * connected, so the tool can be tried again; a hit clears it and sends PutEvent from the tool.
 */
#include "story/orvane/Drag.h"

#include "engine/events/MouseEvent.h"
#include "story/Game.h"
#include "story/orvane/Cursor.h"
#include "story/orvane/Effects.h"
#include "story/orvane/IMath.h"

namespace story::orvane {

// The tool must not be null: its position at this moment becomes home, cut to whole pixels, so
// 203.7 is kept as 203. The initializers read the member obj, so it must stay declared before
// returnX and returnY.
Drag::Drag(engine::Context& ctx, StoryState& state, std::shared_ptr<engine::DisplayObject> obj_,
           std::shared_ptr<engine::DisplayObject> targ_, std::shared_ptr<engine::MovieClip> finger_,
           std::string sideObject_, std::string sideTarget_)
    : obj(std::move(obj_)),
      targ(std::move(targ_)),
      finger(std::move(finger_)),
      sideObject(std::move(sideObject_)),
      sideTarget(std::move(sideTarget_)),
      returnX(static_cast<int>(obj->x())),
      returnY(static_cast<int>(obj->y())),
      eff(std::make_shared<Effects>()),
      state_(state) {
  auto game = state_.game.gameLink.lock();
  if (finger) {
    placeFinger(*obj, sideObject, false);
    if (game) game->addChild(finger);
    eff->pulseGlow_fnc(finger);
  }
  if (game) armed_ += game->addEventListener(engine::MouseEvent::MOUSE_DOWN, [this](engine::Event&) { pickUp(); });
}

Drag::~Drag() { end(); }

void Drag::end() {
  armed_.clear();
  carrying_.clear();
  flight_.clear();
  eff->stop();
}

// Beside an object at x 100, 60 wide, a finger 40 wide goes to 80 on the left or 180 on the right.
// The right side turns it round, so a later move to the left must pass turnLeft to turn it back.
void Drag::placeFinger(const engine::DisplayObject& beside, const std::string& side, bool turnLeft) {
  if (side == "left") {
    finger->setX(beside.x() - finger->width() / 2);
    if (turnLeft) finger->setRotation(0);
  } else {
    finger->setX(beside.x() + beside.width() + finger->width() / 2);
    finger->setRotation(180);
  }
  finger->setY(beside.y() + beside.height() / 2 - finger->height() / 2);
}

void Drag::pickUp() {
  auto curs = state_.game.curs.lock();
  auto game = state_.game.gameLink.lock();
  if (!curs || !game || !curs->hitTestObject(*obj)) return;
  // A press in mid-flight cancels the way home, and clearing the old carry keeps a second press
  // without a release from doubling the listeners.
  flight_.clear();
  carrying_.clear();
  carrying_ += game->addEventListener(engine::Event::ENTER_FRAME, [this](engine::Event&) { follow(); });
  carrying_ += game->addEventListener(engine::MouseEvent::MOUSE_UP, [this](engine::Event&) { drop(); });
  if (finger) {
    placeFinger(*targ, sideTarget, true);
    finger->setVisible(true);
  }
}

void Drag::follow() {
  auto curs = state_.game.curs.lock();
  if (!curs) return;
  obj->setX(curs->x() - obj->width() / 2);
  obj->setY(curs->y() - obj->height() / 2);
}

void Drag::drop() {
  carrying_.clear();
  if (!obj->hitTestObject(*targ)) {
    flight_ += obj->addEventListener(engine::Event::ENTER_FRAME, [this](engine::Event&) { flyHome(); });
    return;
  }
  if (finger) {
    eff->removePulseGlow_fnc(finger);
    if (auto* p = finger->parent()) p->removeChild(finger.get());
    finger = nullptr;
  }
  armed_.clear();
  // The scene may start its next drag from this event and let this one go: touch nothing after.
  auto tool = obj;
  // The local share keeps the tool alive while its listeners run, even if they replace this drag.
  tool->dispatchEvent("PutEvent");
}

void Drag::flyHome() {
  // The checks are separate on purpose of both axes: with home at 15, an x of 10 goes to 30 and
  // back to 10 in one call, so it waits there while y catches up.
  if (obj->x() < returnX) obj->setX(obj->x() + 20);
  if (obj->x() > returnX) obj->setX(obj->x() - 20);
  if (obj->y() < returnY) obj->setY(obj->y() + 20);
  if (obj->y() > returnY) obj->setY(obj->y() - 20);
  // The tolerance is wider than the 20 px step, so a tool that can't land exactly is still caught
  // and set on its home point.
  if (IMath::equal(obj->x(), returnX, 25) && IMath::equal(obj->y(), returnY, 25)) {
    obj->setX(returnX);
    obj->setY(returnY);
    flight_.clear();
  }
}

}  // namespace story::orvane
