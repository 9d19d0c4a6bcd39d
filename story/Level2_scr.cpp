/*
 * Leads from a spoken introduction through a search to two drags with one torch. Presses on the
 * game step phrase() through the cloud's frames, startFinding() then takes over the presses, and
 * allFound() starts an animation that waitCup() follows to its end. torchLit() and cupLit() answer
 * the drops, the latter offering Next.
 */
#include "story/Level2_scr.h"

#include "engine/events/MouseEvent.h"
#include "story/Game.h"
#include "story/orvane/Drag.h"

namespace story {

Level2_scr::Level2_scr(engine::Context& ctx, StoryState& state) : Level(ctx, state, "Background2_bkg") {
  bg_->gotoAndStop(1);
  if (auto next = child("next_btn")) next->setVisible(false);
  addCloud(123, 40, 2);
  state_.level.count = 0;
  if (auto g = game())
    press_ += g->addEventListener(engine::MouseEvent::MOUSE_DOWN, [this](engine::Event&) { phrase(); });
  raiseCursor();
}

void Level2_scr::phrase() {
  auto c = state_.level.cloud.lock();
  if (!c) return;
  // The cloud opens on frame 2 and the first three presses show frames 3, 4 and 5; the fourth
  // finds the count at 3 and starts the search.
  if (state_.level.count == 3) {
    if (auto dot = c->getChildByName("circle_obj")) dot->setVisible(false);
    press_.clear();
    // Done before startFinding(), which looks up its names among the children present at that
    // moment.
    bg_->gotoAndStop(2);
    startFinding({"cup_obj", "pounder_obj", "torch_obj", "flower1_obj", "flower2_obj", "flower3_obj", "flower4_obj",
                  "flower5_obj"},
                 8, [this] { allFound(); });
    return;
  }
  if (state_.level.count == 0) c->gotoAndStop(3);
  if (state_.level.count == 1) {
    c->setX(13);
    c->setY(58);
    c->gotoAndStop(4);
  }
  if (state_.level.count == 2) c->gotoAndStop(5);
  ++state_.level.count;
}

void Level2_scr::allFound() {
  if (auto hint = child("hint_btn")) hint->setVisible(false);
  snd().playSound_fnc(2);
  cupAnim = addLoose("Cup_anim", "cupAnim", 0, 0);
  cupAnim->setMouseChildren(false);
  frame_ += everyFrame([this] { waitCup(); });
}

void Level2_scr::waitCup() {
  // The torch is held back until the cup's animation reaches its last frame.
  if (cupAnim->currentFrame() != cupAnim->totalFrames()) return;
  frame_.clear();
  torch = addLoose("Torch_obj", "torch", 440, 244);
  setDrag(std::make_shared<orvane::Drag>(ctx_, state_, torch, child("fire_obj"), newFinger()));
  put_ += torch->addEventListener("PutEvent", [this](engine::Event&) { torchLit(); });
  raiseCursor();
}

void Level2_scr::torchLit() {
  snd().playSound_fnc(7);
  torch->gotoAndStop(2);
  put_.clear();
  // The same torch gets a new target, the cup inside the animation; the first drag is ended by
  // setDrag().
  setDrag(std::make_shared<orvane::Drag>(ctx_, state_, torch, cupAnim->getChildByName("cup_obj"), finger_));
  put_ += torch->addEventListener("PutEvent", [this](engine::Event&) { cupLit(); });
  raiseCursor();
}

void Level2_scr::cupLit() {
  put_.clear();
  remove(torch);
  smoke = make("Smoke_anim", "smoke");
  smoke->setMouseEnabled(false);
  smoke->setMouseChildren(false);
  smoke->setX(cupAnim->x() + 237);
  smoke->setY(cupAnim->y());
  bg_->addChild(smoke);
  snd().playSound_fnc(2);
  // The smoke and the cup stay in view until Next is pressed. The cup is on the game, not the
  // background, so it has to be removed by hand.
  listenNext([this] {
    remove(smoke);
    remove(cupAnim);
  });
}

}  // namespace story
