#include "app/Letterbox.h"

#include <algorithm>

namespace app {

Letterbox::Letterbox(double stageWidth, double stageHeight, double windowWidth, double windowHeight)
    : stageWidth_(stageWidth), stageHeight_(stageHeight) {
  if (stageWidth <= 0 || stageHeight <= 0 || windowWidth <= 0 || windowHeight <= 0) {
    scale_ = 1;
    return;
  }
  scale_ = std::min(windowWidth / stageWidth, windowHeight / stageHeight);
  offsetX_ = (windowWidth - stageWidth * scale_) / 2;
  offsetY_ = (windowHeight - stageHeight * scale_) / 2;
}

engine::Rectangle Letterbox::stageRect() const {
  return {offsetX_, offsetY_, stageWidth_ * scale_, stageHeight_ * scale_};
}

engine::Matrix Letterbox::stageToWindow() const { return {scale_, 0, 0, scale_, offsetX_, offsetY_}; }

engine::Point Letterbox::windowToStage(double x, double y) const {
  return {(x - offsetX_) / scale_, (y - offsetY_) / scale_};
}

bool Letterbox::isOnStage(double x, double y) const {
  engine::Point p = windowToStage(x, y);
  return p.x >= 0 && p.y >= 0 && p.x < stageWidth_ && p.y < stageHeight_;
}

}  // namespace app
