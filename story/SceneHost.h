#pragma once
#include <memory>

#include "engine/display/MovieClip.h"
#include "engine/events/Connection.h"
#include "story/StoryState.h"

namespace story {

class Level;

// The scene host: the one object of the scenes in the display tree. It holds the current
// scene's background and owns the scene objects, controllers that are never shown, and it
// switches from one scene to the next. Its start builds scene 1.
class SceneHost : public engine::MovieClip {
 public:
  SceneHost(engine::Context& ctx, std::shared_ptr<StoryState> state);

  // Removes the current background and builds the scene at Game.levelId.
  void levelStart_fnc();
  // Ends the scenes it holds (the visit is over).
  void endScenes();

 private:
  void init_fnc(engine::Event& e);
  // Tells the stage of scene id's background, which will stand in this host.
  void announce(int id);
  engine::Context& ctx_;
  // The scenes read the visit's state for as long as they live, which may be past the game.
  std::shared_ptr<StoryState> state_;
  std::shared_ptr<Level> current_, previous_;
  engine::ConnectionSet stage_;
};

}  // namespace story
