/*
 * A click picks a random object still to find, makes it pulse and plays a sound, and the button
 * then ignores clicks while frames are counted. The click and frame listeners take turns: hint_fnc
 * swaps the first for the second, and coolDown swaps them back. Leaving the stage drops both and
 * takes off a glow still running.
 */
#include "story/orvane/Hint_btn.h"

#include "engine/events/MouseEvent.h"
#include "story/Game.h"
#include "story/orvane/Effects.h"
#include "story/orvane/IMath.h"

namespace story::orvane {

Hint_btn::Hint_btn(engine::Context& ctx) : Buttons(ctx, "Hint_btn") {
  gotoAndStop(1);
  stage_ += addEventListener(engine::Event::ADDED_TO_STAGE, this, &Hint_btn::onStage);
  stage_ += addEventListener(engine::Event::REMOVED_FROM_STAGE, this, &Hint_btn::offStage);
}

void Hint_btn::onStage(engine::Event&) {
  clicks_ += addEventListener(engine::MouseEvent::CLICK, this, &Hint_btn::hint_fnc);
  eff_ = std::make_shared<Effects>();
  auto* game = Game::holding(*this);
  game_ = game ? std::static_pointer_cast<Game>(game->self()) : nullptr;
  if (game) game->state().game.eff = eff_;
}

void Hint_btn::offStage(engine::Event&) {
  clicks_.clear();
  cooling_.clear();
  if (auto obj = hintObject.lock(); obj && glowed_ && eff_) eff_->removePulseGlow_fnc(obj);
  glowed_ = false;
}

void Hint_btn::hint_fnc(engine::Event&) {
  auto game = game_.lock();
  if (!game) return;
  StoryState& state = game->state();
  std::vector<std::shared_ptr<engine::MovieClip>> left;
  for (const auto& w : state.level.ingrArray)
    if (auto o = w.lock()) left.push_back(o);
  if (left.empty()) return;
  // rnd can return its upper bound, hence the size less one: with three objects left it gives 0, 1
  // or 2.
  auto obj = left[IMath::rnd(ctx_, static_cast<int>(left.size()) - 1)];
  hintObject = obj;
  // An object that already has filters gets no glow; glowed_ records this, so only a glow put on
  // here is removed later.
  glowed_ = obj->filters().empty() && eff_;
  if (glowed_) eff_->pulseGlow_fnc(obj);
  state.snd.playSound_fnc(2);
  clicks_.clear();
  gotoAndStop(3);
  active = false;
  cooling_ += addEventListener(engine::Event::ENTER_FRAME, this, &Hint_btn::coolDown);
}

void Hint_btn::coolDown(engine::Event&) {
  if (offCount == 100 && glowed_) {
    if (auto obj = hintObject.lock()) eff_->removePulseGlow_fnc(obj);
    glowed_ = false;
  }
  if (offCount < 240) {
    ++offCount;
    return;
  }
  offCount = 0;
  active = true;
  cooling_.clear();
  clicks_ += addEventListener(engine::MouseEvent::CLICK, this, &Hint_btn::hint_fnc);
  gotoAndStop(1);
}

}  // namespace story::orvane
