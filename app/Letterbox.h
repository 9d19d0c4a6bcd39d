#pragma once
#include "engine/core/Geometry.h"

namespace app {

// How the stage sits in a window: turned by a quarter turn or none (the stage's view-turn hint),
// scaled uniformly to fit, centred, the rest of the window a border. All sizes are in the
// window's pixels.
class Letterbox {
 public:
  Letterbox() = default;
  Letterbox(double stageWidth, double stageHeight, double windowWidth, double windowHeight, int turn = 0);

  double scale() const { return scale_; }
  // Degrees clockwise the view is turned: 0, 90, 180 or 270.
  int turn() const { return turn_; }
  double offsetX() const { return offsetX_; }
  double offsetY() const { return offsetY_; }
  // The stage's area in window pixels (its turned bounds).
  engine::Rectangle stageRect() const;
  // Stage coordinates to window pixels (what the renderer draws through).
  engine::Matrix stageToWindow() const;
  // A window pixel position in stage coordinates (may lie outside the stage).
  engine::Point windowToStage(double x, double y) const;
  // Whether a window pixel position falls on the stage rather than on the border.
  bool isOnStage(double x, double y) const;

 private:
  double stageWidth_ = 1, stageHeight_ = 1;
  double scale_ = 1, offsetX_ = 0, offsetY_ = 0;
  int turn_ = 0;
  engine::Matrix toWindow_;
};

}  // namespace app
