/*
 * Lets the player carry a steaming cup along a series of marks while the steam thickens. press()
 * and release() switch the frame listener between carry() and fly(), so the cup either follows the
 * cursor or flies home. Progress is kept when the cup is let go, and counted() changes the mark at
 * set counts until 160 ends the task.
 */
#include "story/Level3_scr.h"

#include "engine/events/MouseEvent.h"
#include "story/Game.h"
#include "story/orvane/Cursor.h"
#include "story/orvane/IMath.h"
#include "story/orvane/Main.h"

namespace story {

Level3_scr::Level3_scr(engine::Context& ctx, StoryState& state) : Level(ctx, state, "Background2_bkg") {
  bg_->gotoAndStop(1);
  if (auto next = child("next_btn")) next->setVisible(false);
  steam = make("Steam_obj", "steam");
  steam->setAlpha(0.1);
  steam->setMouseEnabled(false);
  steam->setMouseChildren(false);
  bg_->addChild(steam);
  orvane::Main::rasterize_fnc(*steam);
  cup = addLoose("Cup_obj", "cup", returnX, returnY);
  orvane::Main::rasterize_fnc(*cup);
  smoke = make("Smoke_anim", "smoke");
  // Centres the smoke over the cup: widths of 100 and 40 give 30. Measured before addChild(), as
  // the smoke would otherwise widen the cup.
  smoke->setX(cup->width() / 2 - smoke->width() / 2);
  smoke->setY(-smoke->height());
  cup->addChild(smoke);
  cup->setMouseChildren(false);
  state_.level.count = 0;
  if (auto g = game()) {
    press_ += g->addEventListener(engine::MouseEvent::MOUSE_DOWN, [this](engine::Event&) { press(); });
    press_ += g->addEventListener(engine::MouseEvent::MOUSE_UP, [this](engine::Event&) { release(); });
  }
}

void Level3_scr::press() {
  auto c = cursor();
  if (carrying_ || !c || !c->hitTestObject(*cup)) return;
  carrying_ = true;
  // It also makes room for carry(), so the two never move the cup in the same frame.
  frame_.clear();  // a flight home ends here
  if (!arrowCircle) {
    arrowCircle = addLoose("ArrowCircle1_obj", "arrowCircle", 200, 250);
    arrowCircle->setMouseEnabled(false);
    arrowCircle->setMouseChildren(false);
    raiseCursor();
  }
  // The mark was hidden if the cup had flown home, and comes back as it was left.
  arrowCircle->setVisible(true);
  frame_ += everyFrame([this] { carry(); });
}

void Level3_scr::release() {
  auto c = cursor();
  if (!carrying_ || !c || !c->hitTestObject(*cup)) return;
  carrying_ = false;
  frame_.clear();
  frame_ += everyFrame([this] { fly(); });
}

void Level3_scr::carry() {
  auto c = cursor();
  if (!c) return;
  cup->setX(c->x());
  cup->setY(c->y());
  if (arrowCircle && rubStep(*cup, *arrowCircle)) counted();
}

void Level3_scr::fly() {
  // Each axis moves 20 a frame, so 50 to go becomes 30, then 10. Steps of 20 alone would not
  // settle on a distance like 10, so once both axes are near enough the cup is set exactly home.
  if (cup->x() < returnX) cup->setX(cup->x() + 20);
  if (cup->x() > returnX) cup->setX(cup->x() - 20);
  if (cup->y() < returnY) cup->setY(cup->y() + 20);
  if (cup->y() > returnY) cup->setY(cup->y() - 20);
  if (orvane::IMath::equal(cup->x(), returnX, 25) && orvane::IMath::equal(cup->y(), returnY, 25)) {
    cup->setX(returnX);
    cup->setY(returnY);
    frame_.clear();
    if (arrowCircle) arrowCircle->setVisible(false);
  }
}

void Level3_scr::counted() {
  if (snd().getEndSound_fnc()) snd().playSound_fnc(6, 2);
  steam->setAlpha(steam->alpha() + 0.01);
  // rubStep() adds exactly 1 before each call, so no case can be skipped. The mirrored circle runs
  // from 40 to 80, a straight arrow from 80, and its turns follow every 20 steps.
  switch (state_.level.count) {
    case 40:
      snd().playSound_fnc(1);
      mirror(*arrowCircle);
      break;
    case 80:
      snd().playSound_fnc(1);
      remove(arrowCircle);
      arrowCircle = addLoose("Arrow_obj", "arrowCircle", 280, 300);
      arrowCircle->setMouseEnabled(false);
      arrowCircle->setMouseChildren(false);
      raiseCursor();
      break;
    case 100:
      snd().playSound_fnc(1);
      arrowCircle->setRotation(180);
      break;
    case 120:
      snd().playSound_fnc(1);
      arrowCircle->setRotation(90);
      break;
    case 140:
      snd().playSound_fnc(1);
      arrowCircle->setRotation(270);
      break;
    case 160: {
      snd().playSound_fnc(2);
      remove(arrowCircle);
      arrowCircle = nullptr;
      carrying_ = false;
      frame_.clear();
      // No press may start another carry, since the mark is gone and the cup is about to be
      // removed.
      press_.clear();
      remove(cup);
      auto next = child("next_btn");
      // Raises the button above the steam, which was added over it and stays until Next is
      // pressed.
      if (next) bg_->setChildIndex(next.get(), bg_->getChildIndex(steam.get()));
      listenNext([this] { remove(steam); });
      break;
    }
    default: break;
  }
}

}  // namespace story
