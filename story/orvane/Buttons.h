#pragma once
#include <string>

#include "engine/display/MovieClip.h"
#include "engine/events/Connection.h"
#include "engine/events/MouseEvent.h"

namespace story::orvane {

// The story's buttons: frame 1 up, frame 2 under the pointer (with a soft plip), frame 3 resting.
class Buttons : public engine::MovieClip {
 public:
  Buttons(engine::Context& ctx, const std::string& symbol);

  bool active = true;

 protected:
  virtual void onClick(engine::Event& e) {}
  engine::Context& ctx_;

 private:
  void onAddedToStage(engine::Event& e);
  void onRemovedFromStage(engine::Event& e);
  void onOver(engine::MouseEvent& e);
  void onOut(engine::MouseEvent& e);
  void onClicked(engine::MouseEvent& e) { onClick(e); }
  engine::ConnectionSet stage_, pointer_;
};

}  // namespace story::orvane
