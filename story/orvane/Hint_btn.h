#pragma once
#include <memory>

#include "story/orvane/Buttons.h"

namespace story {
class Game;
}

namespace story::orvane {

class Effects;

// Glows one of the objects still to find for 100 frames, then rests until the 241st frame.
class Hint_btn : public Buttons {
 public:
  explicit Hint_btn(engine::Context& ctx);

  int offCount = 0;
  std::weak_ptr<engine::DisplayObject> hintObject;

  void hint_fnc(engine::Event& e);

 private:
  void onStage(engine::Event& e);
  void offStage(engine::Event& e);
  void coolDown(engine::Event& e);
  // The game it stands in, found as it reaches the stage.
  std::weak_ptr<Game> game_;
  std::shared_ptr<Effects> eff_;
  bool glowed_ = false;
  engine::ConnectionSet stage_, clicks_, cooling_;
};

}  // namespace story::orvane
