/*
 * Fits a stage into a window and maps points both ways. The constructor works out turn, scale and
 * offsets once and folds them into one matrix; the methods use that matrix or its inverse, so
 * drawing and pointer positions agree.
 */
#include "app/Letterbox.h"

#include <algorithm>

namespace app {

namespace {
// The quarter turn of the stage's own coordinates, landing in the positive quadrant.
engine::Matrix quarterTurn(int turn, double w, double h) {
  switch (turn) {
    // Here (x, y) becomes (h - y, x); adding h brings the negative side back to 0..h.
    case 90: return {0, 1, -1, 0, h, 0};
    case 180: return {-1, 0, 0, -1, w, h};
    case 270: return {0, -1, 1, 0, 0, w};
    default: return {};
  }
}
}  // namespace

Letterbox::Letterbox(double stageWidth, double stageHeight, double windowWidth, double windowHeight, int turn)
    : stageWidth_(stageWidth), stageHeight_(stageHeight), turn_(((turn % 360) + 360) % 360) {
  // By now -90 has become 270; an angle such as 45 counts as no turn.
  if (turn_ % 90 != 0) turn_ = 0;
  if (stageWidth <= 0 || stageHeight <= 0 || windowWidth <= 0 || windowHeight <= 0) {
    scale_ = 1;
    return;
  }
  bool sideways = turn_ == 90 || turn_ == 270;
  double shownW = sideways ? stageHeight : stageWidth, shownH = sideways ? stageWidth : stageHeight;
  // A 400 by 200 stage turned by 90 in an 800 by 800 window shows as 200 by 400: scale min(4, 2) =
  // 2, offsets 200 and 0.
  scale_ = std::min(windowWidth / shownW, windowHeight / shownH);
  offsetX_ = (windowWidth - shownW * scale_) / 2;
  offsetY_ = (windowHeight - shownH * scale_) / 2;
  toWindow_ =
      quarterTurn(turn_, stageWidth, stageHeight).concat(engine::Matrix{scale_, 0, 0, scale_, offsetX_, offsetY_});
}

engine::Rectangle Letterbox::stageRect() const { return toWindow_.transformRect({0, 0, stageWidth_, stageHeight_}); }

engine::Matrix Letterbox::stageToWindow() const { return toWindow_; }

engine::Point Letterbox::windowToStage(double x, double y) const { return toWindow_.inverted().transformPoint({x, y}); }

bool Letterbox::isOnStage(double x, double y) const {
  engine::Point p = windowToStage(x, y);
  return p.x >= 0 && p.y >= 0 && p.x < stageWidth_ && p.y < stageHeight_;
}

}  // namespace app
