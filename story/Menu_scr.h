#pragma once
#include "engine/display/MovieClip.h"
#include "engine/events/Connection.h"

namespace story {

// The start menu: Play builds the scene host; the menu is not shown again in this visit.
class Menu_scr : public engine::MovieClip {
 public:
  explicit Menu_scr(engine::Context& ctx);

 private:
  void onStage(engine::Event& e);
  void onPlay(engine::Event& e);
  engine::Context& ctx_;
  engine::ConnectionSet stage_, play_;
};

}  // namespace story
