#pragma once
#include <cstdint>
#include <functional>

#include "engine/Context.h"
#include "engine/display/Shape.h"
#include "engine/display/Sprite.h"
#include "engine/events/Connection.h"

namespace parent {

// The grown-ups' button: a small disc that answers only a press held down for kHoldMs, a ring
// filling round it meanwhile; letting go (anywhere) or sliding off empties the ring, so a
// child's taps never get through. Timed on the engine's clock. Built on the art's
// "GrownUpsButton", its centre at its origin.
class HoldButton : public engine::Sprite {
 public:
  static constexpr int64_t kHoldMs = 2000;

  HoldButton(engine::Context& context, std::function<void()> onHeld);
  ~HoldButton() override;

  // How much of the hold is done, 0 to 1.
  double progress() const;

 private:
  void press(engine::Event&);
  void letGo(engine::Event&);
  void tick();
  void drawRing(double fraction);

  engine::Context& ctx_;
  std::function<void()> onHeld_;
  std::shared_ptr<engine::Shape> ring_;
  engine::ConnectionSet own_;
  engine::Connection stageUp_;
  engine::Connection ticking_;
  int64_t pressedAtMs_ = -1;  // while held
};

}  // namespace parent
