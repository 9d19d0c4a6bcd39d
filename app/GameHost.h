#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/display/Sprite.h"

namespace engine {
class Context;
}

namespace app {

// One game alone (--game NAME), hosted as the phone hosts it: created by class name into a
// container turned by 90 degrees at the phone's place for it, so that the game's 640 × 480
// canvas fills 480 × 640 of the portrait stage; the stage asks the window to turn its view so
// the game stands upright on a desktop.
class GameHost : public engine::Sprite {
 public:
  // The games that run alone, by the name --game takes.
  static const std::vector<std::string>& gameNames();
  // Hosts the named game; null when the name is unknown or its class is not registered.
  static std::shared_ptr<GameHost> create(engine::Context& context, const std::string& game);

  // The turned container and the object created into it.
  const std::shared_ptr<engine::Sprite>& container() const { return container_; }
  const std::shared_ptr<engine::DisplayObject>& game() const { return game_; }
  // The game's root controller, where script paths start and $ fields are read: the first
  // object in the game's tree that scripts can inspect (the created object itself if none).
  std::shared_ptr<engine::DisplayObject> controller() const;

 private:
  std::shared_ptr<engine::Sprite> container_;
  std::shared_ptr<engine::DisplayObject> game_;
};

}  // namespace app
