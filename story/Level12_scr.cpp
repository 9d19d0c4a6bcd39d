/*
 * Chains four tasks, each set up by the one before: push() counts 25 strokes and starts the cup's
 * drag, cupPut() starts the candle's, candlePut() lays out the steam, and wave() runs two rubbing
 * passes with the cup before Next appears. Each handler clears its own listener set when its task
 * is done, so a finished task cannot fire again.
 */
#include "story/Level12_scr.h"

#include "story/Game.h"
#include "story/orvane/Cursor.h"
#include "story/orvane/Drag.h"
#include "story/orvane/Main.h"

namespace story {

namespace {
std::shared_ptr<engine::MovieClip> headOf(const std::shared_ptr<engine::MovieClip>& queen) {
  return queen ? queen->getChild<engine::MovieClip>("head_obj") : nullptr;
}
// The first flag covers the clip itself and the second the clips inside it; both are off so that
// the art takes no mouse events from what lies below.
void quiet(engine::MovieClip& clip) {
  clip.setMouseEnabled(false);
  clip.setMouseChildren(false);
}
}  // namespace

Level12_scr::Level12_scr(engine::Context& ctx, StoryState& state) : Level(ctx, state, "Background7_bkg") {
  for (const char* name : {"text_obj", "next_btn", "knife_obj"})
    if (auto o = child(name)) o->setVisible(false);
  addCloud(250, 100, 13);
  if (auto head = headOf(child("ilvana_obj"))) head->gotoAndStop(2);
  arrowCircle = addLoose("Arrow_obj", "arrowCircle", 208, 338);
  arrowCircle->setRotation(180);
  quiet(*arrowCircle);
  cup = addLoose("Cup_obj", "cup", 5, 390);
  cup->setScaleX(0.7);
  cup->setScaleY(0.7);
  // The cup still takes the mouse itself, but its inner clips do not, so events name the cup as
  // their target.
  cup->setMouseChildren(false);
  raiseCursor();
  snd().playSound_fnc(9);
  state_.level.count = 0;
  if (auto g = game()) frame_ += g->addEventListener(engine::Event::ENTER_FRAME, [this](engine::Event&) { push(); });
}

void Level12_scr::push() {
  auto c = cursor();
  if (!c || !rubStep(*c, *arrowCircle) || state_.level.count != 25) return;
  snd().playSound_fnc(5);
  remove(arrowCircle);
  arrowCircle = nullptr;
  // Set back to 0 now, since wave() later counts from here and candlePut() doesn't reset it.
  state_.level.count = 0;
  if (auto head = headOf(child("ilvana_obj"))) head->gotoAndStop(1);
  if (auto cl = state_.level.cloud.lock()) cl->gotoAndStop(14);
  frame_.clear();
  setDrag(std::make_shared<orvane::Drag>(ctx_, state_, cup, child("slave1_obj"), newFinger(), "right", "left"));
  put_ += cup->addEventListener("PutEvent", [this](engine::Event&) { cupPut(); });
}

void Level12_scr::cupPut() {
  put_.clear();
  snd().playSound_fnc(1);
  auto midwife = child("slave1_obj");
  // The width already includes the 0.7 scale, so the cup's right edge meets the midwife's x if its
  // art starts at its origin.
  cup->setX(midwife->x() - cup->width());
  cup->setY(390);
  candle = addLoose("Candle_obj", "candle", 501, 358);
  candle->setMouseChildren(false);
  candle->gotoAndPlay(2);
  raiseCursor();
  // This ends the cup's drag, and the finger made in push() serves again.
  setDrag(std::make_shared<orvane::Drag>(ctx_, state_, candle, midwife, finger_));
  put_ += candle->addEventListener("PutEvent", [this](engine::Event&) { candlePut(); });
}

void Level12_scr::candlePut() {
  put_.clear();
  snd().playSound_fnc(1);
  snd().playSound_fnc(7);
  remove(candle);
  smoke = make("Smoke_anim", "smoke");
  quiet(*smoke);
  smoke->setScaleX(0.7);
  smoke->setScaleY(0.7);
  smoke->setX(30);
  // Read after scaling, so the smoke ends 10 above the cup's origin at its final size. As the
  // cup's child it follows the cup and is scaled again: 0.7 times 0.7 is 0.49.
  smoke->setY(-10 - smoke->height());
  cup->addChild(smoke);
  arrowCircle = make("ArrowCircle1_obj", "arrowCircle");
  quiet(*arrowCircle);
  arrowCircle->setX(300);
  arrowCircle->setY(250);
  bg_->addChild(arrowCircle);
  bar_ = make("Progress_bar", "progressBar");
  bar_->setX(21);
  bar_->setY(397);
  bar_->gotoAndStop(1);
  bg_->addChild(bar_);
  state_.level.progressBar = bar_;
  steam = make("Steam_obj", "steam");
  quiet(*steam);
  steam->setAlpha(0.1);
  bg_->addChild(steam);
  orvane::Main::rasterize_fnc(*steam);
  if (auto c = cursor())
    if (auto arrow = c->getChildByName("curs")) arrow->setVisible(false);
  frame_ += everyFrame([this] { wave(); });
}

void Level12_scr::wave() {
  auto c = cursor();
  if (!c) return;
  cup->setX(c->x());
  cup->setY(c->y());
  // The cup is tested against the mark, but movement is judged by the cursor, which the cup has
  // just been placed on.
  if (!rubStep(*cup, *arrowCircle)) return;
  steam->setAlpha(steam->alpha() + 0.008);
  if (snd().getEndSound_fnc()) snd().playSound_fnc(6, 2);
  showProgress();
  if (state_.level.count != 150) return;
  state_.level.count = 0;
  mirror(*arrowCircle);
  if (!secondPass_) {
    secondPass_ = true;
    return;
  }
  snd().playSound_fnc(4, 0.5);
  frame_.clear();
  if (auto arrow = c->getChildByName("curs")) arrow->setVisible(true);
  remove(cup);
  auto next = child("next_btn");
  // The steam was added over the button. Taking the steam's index puts the button above it: with
  // the button at 3 and the steam at 9, the button becomes 9 and the steam 8.
  if (next) bg_->setChildIndex(next.get(), bg_->getChildIndex(steam.get()));
  listenNext([this] {
    remove(steam);
    remove(bar_);
  });
}

}  // namespace story
