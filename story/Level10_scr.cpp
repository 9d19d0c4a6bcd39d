/*
 * Waits for 30 counted rubs of the cursor over the arrow, then puts the queen's head back to frame
 * 1, changes the cloud and offers Next. The game's frame event drives push() until the last rub
 * clears frame_.
 */
#include "story/Level10_scr.h"

#include "story/Game.h"
#include "story/orvane/Cursor.h"
#include "story/orvane/Snd.h"

namespace story {

using orvane::Snd;

Level10_scr::Level10_scr(engine::Context& ctx) : Level(ctx, "Background7_bkg") {
  addCloud(250, 100, 13);
  if (auto queen = child("ilvana_obj"))
    if (auto head = queen->getChild<engine::MovieClip>("head_obj")) head->gotoAndStop(2);
  arrowCircle = addLoose("Arrow_obj", "arrowCircle", 208, 338);
  arrowCircle->setRotation(180);
  arrowCircle->setMouseEnabled(false);
  arrowCircle->setMouseChildren(false);
  count = 0;
  if (auto g = game()) frame_ += g->addEventListener(engine::Event::ENTER_FRAME, [this](engine::Event&) { push(); });
  Snd::playSound_fnc(ctx_, 9);
  if (auto knife = child("knife_obj")) knife->setVisible(false);
  if (auto next = child("next_btn")) next->setVisible(false);
}

void Level10_scr::push() {
  auto c = cursor();
  // count is compared only on a frame that has just raised it, so the finish runs once, on the
  // 30th rub.
  if (!c || !rubStep(*c, *arrowCircle) || count != 30) return;
  Snd::playSound_fnc(ctx_, 5);
  remove(arrowCircle);
  if (auto queen = child("ilvana_obj"))
    if (auto head = queen->getChild<engine::MovieClip>("head_obj")) head->gotoAndStop(1);
  if (auto cl = cloud.lock()) cl->gotoAndStop(12);
  frame_.clear();
  listenNext();
}

}  // namespace story
