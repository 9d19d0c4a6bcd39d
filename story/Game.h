#pragma once
#include <memory>

#include "engine/display/MovieClip.h"
#include "engine/events/Connection.h"
#include "engine/inspect/Inspectable.h"
#include "story/StoryState.h"

namespace story {

// The story's root. It makes the visit's state as it is built and hands it to the scene host
// and, through it, to every scene; objects made by name find it as the game that holds them.
class Game : public engine::MovieClip, public engine::Inspectable {
 public:
  Game(engine::Context& ctx, std::shared_ptr<orvane::SndPersisting> persisting);

  engine::Context& ctx() const { return ctx_; }
  StoryState& state() const { return *state_; }
  // The same state, for the scene host to hold.
  std::shared_ptr<StoryState> sharedState() const { return state_; }

  // The game that holds obj (obj itself, or its nearest Game above it), or null.
  static Game* holding(engine::DisplayObject& obj);

  std::optional<engine::Value> stateField(const std::string& name) const override;
  std::vector<std::string> stateFieldNames() const override;

 private:
  void onAddedToStage(engine::Event& e);
  void onRemovedFromStage(engine::Event& e);

  engine::Context& ctx_;
  // Shared with the scene host, whose scenes read it for as long as they live.
  std::shared_ptr<StoryState> state_;
  engine::ConnectionSet stage_;
  bool started_ = false;
};

}  // namespace story
