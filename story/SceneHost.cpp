#include "story/SceneHost.h"

#include "story/Level.h"
#include "story/StoryScenes.h"

namespace story {

SceneHost::SceneHost(engine::Context& ctx, std::shared_ptr<StoryState> state) : ctx_(ctx), state_(std::move(state)) {
  setName("level");
  stage_ += addEventListener(engine::Event::ADDED_TO_STAGE, this, &SceneHost::init_fnc);
}

void SceneHost::init_fnc(engine::Event& e) {
  if (e.target() != this) return;
  stage_.clear();
  state_->game.levelId = 0;
  levelStart_fnc();
}

void SceneHost::levelStart_fnc() {
  if (auto b = state_->level.back.lock())
    if (auto* p = b->parent()) p->removeChild(b.get());
  const int id = state_->game.levelId;
  if (id < 0 || id >= static_cast<int>(state_->game.levelsArray.size())) return;
  // The scene that asked may still be running its handler: keep it until the next change.
  previous_ = std::move(current_);
  if (previous_) previous_->end();
  current_ = state_->game.levelsArray[id](ctx_, *state_);
  state_->level.level = current_;
  current_->raiseCursor();
  // The scene after this one (the last leads back to the first) is built in the frame its Next
  // is pressed: its background's pictures are rasterized while this scene is played.
  announce((id + 1) % static_cast<int>(state_->game.levelsArray.size()));
}

void SceneHost::announce(int id) { announceScene(ctx_, self(), id); }

void SceneHost::endScenes() {
  if (current_) current_->end();
  if (previous_) previous_->end();
}

}  // namespace story
