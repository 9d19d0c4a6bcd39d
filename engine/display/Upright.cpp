/*
 * Sets an object's rotation, scale and position from the stage's size and view turn.
 */
#include "engine/display/Upright.h"

#include "engine/display/DisplayObject.h"
#include "engine/display/Stage.h"

namespace engine {

double standUpright(DisplayObject& obj, const Stage& stage) {
  const bool turned = stage.viewTurn() == 270;
  const double w = stage.stageWidth(), h = stage.stageHeight();
  const double scale = turned ? w / h : 1;
  obj.setRotation(turned ? 90 : 0);
  obj.setScaleX(scale);
  obj.setScaleY(scale);
  // On a 600 by 800 stage the turned scale is 0.75, x 600 and y 175.
  obj.setX(turned ? w / 2 + h / 2 * scale : 0);
  obj.setY(turned ? h / 2 - w / 2 * scale : 0);
  return scale;
}

}  // namespace engine
