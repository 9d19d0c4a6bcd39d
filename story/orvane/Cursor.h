#pragma once
#include "engine/display/MovieClip.h"
#include "engine/events/Connection.h"

namespace story::orvane {

// The game's own pointer: a gold arrow that follows the pointer 3 px down and right and
// clicks on every press in the game. The system pointer hides while it stands on the stage.
// It stands where the pointer is each frame and again on each press, move and release, before
// the game hears them, so what it touches is always where the finger is.
class Cursor : public engine::MovieClip {
 public:
  explicit Cursor(engine::Context& ctx);

  // Moves to the game's pointer position now (the per-frame follow).
  void follow();

 private:
  void onAddedToStage(engine::Event& e);
  void onRemovedFromStage(engine::Event& e);
  engine::Context& ctx_;
  engine::ConnectionSet stage_, onStage_;
};

}  // namespace story::orvane
