#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/Sprite.h"
#include "engine/events/Connection.h"
#include "engine/inspect/Inspectable.h"

namespace engine {
class Context;
class Event;
}  // namespace engine

namespace app {

// One game alone (--game NAME), hosted as the phone hosts it: created by class name into a
// container turned by 90 degrees at the phone's place for it, so that the game's 640 × 480
// canvas fills 480 × 640 of the portrait stage; the stage asks the window to turn its view so
// the game stands upright on a desktop.
//
// A game that ends by taking itself out of its container (the shopping game's play again) is
// followed by a new one, as the phone's timeline makes a new game when told to play on: every
// sound stops and a fresh game of the same class starts in the same container.
//
// Around the game the stage is the phone's dark plum frame, so that in any window the game
// reads as letterboxed in the phone rather than beside a blank strip; a round back button
// (`back_btn`) in the band below the game, standing upright in the turned view, and the Escape
// key ask to leave (the window ends the run, unless it ignores quits).
class GameHost : public engine::Sprite, public engine::Inspectable {
 public:
  // The games that run alone, by the name --game takes.
  static const std::vector<std::string>& gameNames();
  // Hosts the named game; null when the name is unknown or its class is not registered.
  static std::shared_ptr<GameHost> create(engine::Context& context, const std::string& game);

  // The turned container and the game running in it now.
  const std::shared_ptr<engine::Sprite>& container() const { return container_; }
  const std::shared_ptr<engine::DisplayObject>& game() const { return game_; }
  // The running game's root controller: the first object in its tree that scripts can inspect
  // (the created object itself if none).
  const std::shared_ptr<engine::DisplayObject>& controller() const { return controller_; }
  // Where script paths start: the host, whose $ fields are the running game's controller's, so
  // that a script goes on reading the new game after a play again.
  std::shared_ptr<engine::DisplayObject> scriptRoot() { return self(); }

  // Whether the back button or Escape has asked to leave the game.
  bool leaveRequested() const { return leave_; }

  std::optional<engine::Value> stateField(const std::string& name) const override;
  std::vector<std::string> stateFieldNames() const override;

 private:
  bool makeGame();
  void gameLeftFunc(engine::Event& e);
  void restartFunc();
  void buildFrame(engine::Context& context);

  std::string className_;
  std::shared_ptr<engine::Sprite> container_;
  std::shared_ptr<engine::DisplayObject> game_, controller_;
  engine::ConnectionSet own_;
  engine::Connection restart_;
  bool leave_ = false;
};

}  // namespace app
