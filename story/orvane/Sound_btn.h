#pragma once
#include "story/orvane/Buttons.h"

namespace story::orvane {

// Switches the effects and the music together (frame 2 shows the speaker crossed out).
class Sound_btn : public Buttons {
 public:
  explicit Sound_btn(engine::Context& ctx);

 protected:
  void onClick(engine::Event& e) override;
};

}  // namespace story::orvane
