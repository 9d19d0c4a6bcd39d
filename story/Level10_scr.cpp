/*
 * Runs a single rubbing task on the arrow, then offers Next. The constructor sets the stage and
 * listens to the game's frames; push() counts strokes until the thirtieth, changes the queen's
 * head and the cloud, and hands over to listenNext(), which shows the button hidden at the start.
 */
#include "story/Level10_scr.h"

#include "story/Game.h"
#include "story/orvane/Cursor.h"

namespace story {

Level10_scr::Level10_scr(engine::Context& ctx, StoryState& state) : Level(ctx, state, "Background7_bkg") {
  addCloud(250, 100, 13);
  if (auto queen = child("ilvana_obj"))
    if (auto head = queen->getChild<engine::MovieClip>("head_obj")) head->gotoAndStop(2);
  arrowCircle = addLoose("Arrow_obj", "arrowCircle", 208, 338);
  arrowCircle->setRotation(180);
  arrowCircle->setMouseEnabled(false);
  arrowCircle->setMouseChildren(false);
  state_.level.count = 0;
  if (auto g = game()) frame_ += g->addEventListener(engine::Event::ENTER_FRAME, [this](engine::Event&) { push(); });
  snd().playSound_fnc(9);
  if (auto knife = child("knife_obj")) knife->setVisible(false);
  if (auto next = child("next_btn")) next->setVisible(false);
}

void Level10_scr::push() {
  auto c = cursor();
  // The order matters: rubStep() adds to the count, so the test against 30 must come after it.
  if (!c || !rubStep(*c, *arrowCircle) || state_.level.count != 30) return;
  snd().playSound_fnc(5);
  remove(arrowCircle);
  if (auto queen = child("ilvana_obj"))
    if (auto head = queen->getChild<engine::MovieClip>("head_obj")) head->gotoAndStop(1);
  if (auto cl = state_.level.cloud.lock()) cl->gotoAndStop(12);
  frame_.clear();
  listenNext();
}

}  // namespace story
