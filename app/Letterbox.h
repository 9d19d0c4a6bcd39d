#pragma once
#include "engine/core/Geometry.h"

namespace app {

// How the stage sits in a window: scaled uniformly to fit, centred, the rest of the window
// a border. All sizes are in the window's pixels.
class Letterbox {
 public:
  Letterbox() = default;
  Letterbox(double stageWidth, double stageHeight, double windowWidth, double windowHeight);

  double scale() const { return scale_; }
  double offsetX() const { return offsetX_; }
  double offsetY() const { return offsetY_; }
  // The stage's area in window pixels.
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
};

}  // namespace app
