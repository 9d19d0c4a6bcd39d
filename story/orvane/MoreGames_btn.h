#pragma once
#include "story/orvane/Buttons.h"

namespace story::orvane {

// Hidden as soon as it reaches the stage; it opens nothing.
class MoreGames_btn : public Buttons {
 public:
  explicit MoreGames_btn(engine::Context& ctx);

 private:
  engine::ConnectionSet stage_;
};

}  // namespace story::orvane
