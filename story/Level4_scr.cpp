/*
 * Runs the scene as a chain of steps: the ank is dragged to the queen, then the statue, then a
 * press anywhere in the game changes the cloud by the priest and shows Next, and Next plays the
 * palanquin until its last frame goes on. A step drops its own listener before it sets up the next
 * one, so a late or double press can't run it twice.
 */
#include "story/Level4_scr.h"

#include "engine/events/MouseEvent.h"
#include "story/CloudVoice.h"
#include "story/Game.h"
#include "story/orvane/Drag.h"

namespace story {

Level4_scr::Level4_scr(engine::Context& ctx, StoryState& state) : Level(ctx, state, "Background2_bkg") {
  bg_->gotoAndStop(1);
  if (auto next = child("next_btn")) next->setVisible(false);
  auto queen = child("ilvana_obj");
  auto ank = child("ank_obj"), statue = child("statue_obj");
  if (!queen || !ank || !statue) return;
  // The queen's index is read afresh for the second move, since the first one may have shifted
  // her.
  bg_->setChildIndex(ank.get(), bg_->getChildIndex(queen.get()));
  bg_->setChildIndex(statue.get(), bg_->getChildIndex(queen.get()));
  setDrag(std::make_shared<orvane::Drag>(ctx_, state_, ank, queen, newFinger()));
  put_ += ank->addEventListener("PutEvent", [this](engine::Event&) { ankPut(); });
}

void Level4_scr::ankPut() {
  snd().playSound_fnc(1);
  put_.clear();
  remove(child("ank_obj"));
  auto statue = child("statue_obj");
  // The first drag took the finger off the game when the ank was put; the new drag adds it again,
  // beside the statue.
  setDrag(std::make_shared<orvane::Drag>(ctx_, state_, statue, child("ilvana_obj"), finger_));
  put_ += statue->addEventListener("PutEvent", [this](engine::Event&) { statuePut(); });
}

void Level4_scr::statuePut() {
  snd().playSound_fnc(1);
  put_.clear();
  remove(child("statue_obj"));
  auto priest = child("priest1_obj");
  auto c = make("Cloud_obj", "cloud");
  // For a priest at 300, 200 and a cloud of 120 by 80, the cloud goes to 240, 120.
  c->setX(priest->x() - c->width() / 2);
  c->setY(priest->y() - c->height());
  bg_->addChild(c);
  c->gotoAndStop(6);
  state_.level.cloud = c;
  voiceCloud(ctx_, c);
  if (auto g = game())
    press_ += g->addEventListener(engine::MouseEvent::MOUSE_DOWN, [this](engine::Event&) { blessed(); });
}

void Level4_scr::blessed() {
  press_.clear();
  if (auto c = state_.level.cloud.lock()) c->gotoAndStop(7);
  auto next = child("next_btn");
  next->setVisible(true);
  nextBtn = next;
  next_ += next->addEventListener(engine::MouseEvent::MOUSE_DOWN, [this](engine::Event& e) {
    e.stopPropagation();
    leave();
  });
}

void Level4_scr::leave() {
  next_.clear();
  nextBtn->setVisible(false);
  palanqAnim = addLoose("Palanquin_anim", "palanqAnim", 0, 0);
  palanqAnim->setMouseChildren(false);
  palanqAnim->play();
  // The animation has just been added, so the cursor must come back above it.
  raiseCursor();
  frame_ += everyFrame([this] { watch(); });
}

void Level4_scr::watch() {
  // The queen leaves the background on the frame where the palanquin's own script plays its sound.
  if (palanqAnim->currentFrame() == 49) remove(child("ilvana_obj"));
  if (palanqAnim->currentFrame() != palanqAnim->totalFrames()) return;
  frame_.clear();
  palanqAnim->stop();
  remove(palanqAnim);
  goOn();
}

}  // namespace story
