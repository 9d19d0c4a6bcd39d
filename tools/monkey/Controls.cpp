/*
 * Walks the display tree from the stage's children down and gathers the objects a press could land
 * on now, each with a point to press. The tree is read afresh on each call, so the result
 * describes the stage only until the next input or frame.
 */
#include "tools/monkey/Controls.h"

#include <optional>

#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/events/MouseEvent.h"

namespace monkey {

namespace {

bool listensToPresses(const engine::DisplayObject& o) {
  return o.hasEventListener(engine::MouseEvent::MOUSE_DOWN) || o.hasEventListener(engine::MouseEvent::MOUSE_UP) ||
         o.hasEventListener(engine::MouseEvent::CLICK);
}

void collect(engine::Stage& stage, const std::shared_ptr<engine::DisplayObject>& object, std::vector<Control>& out) {
  // Returning here drops the whole subtree, so nothing inside a hidden or fully transparent
  // container is looked at.
  if (!object->visible() || object->alpha() <= 0) return;
  if (object->mouseEnabled() && listensToPresses(*object))
    if (auto p = reachablePoint(stage, *object)) out.push_back({object, *p});
  auto container = std::dynamic_pointer_cast<engine::DisplayObjectContainer>(object);
  if (!container) return;
  for (int i = 0; i < container->numChildren(); ++i)
    if (auto child = container->getChildAt(i)) collect(stage, child, out);
}

}  // namespace

std::optional<engine::Point> reachablePoint(engine::Stage& stage, engine::DisplayObject& object) {
  engine::Rectangle b = object.getBounds(&stage).intersection({0, 0, stage.stageWidth(), stage.stageHeight()});
  // Written as negated tests so that a NaN size is refused together with an empty one.
  if (!(b.width > 0) || !(b.height > 0)) return std::nullopt;
  auto reaches = [&](engine::Point p) {
    // Climbs from the object hit through its parents, so a press on a label inside a button counts
    // as reaching the button.
    for (engine::DisplayObject* o = stage.hitTarget(p.x, p.y); o; o = o->parent())
      if (o == &object) return true;
    return false;
  };
  // The centre first, then a coarse grid: enough for a finger, cheap on a full-stage object.
  constexpr int kGrid = 6;
  if (engine::Point c{b.x + b.width / 2, b.y + b.height / 2}; reaches(c)) return c;
  for (int j = 0; j < kGrid; ++j)
    for (int i = 0; i < kGrid; ++i) {
      // Points are the middles of the cells: on a width of 60 the columns lie 5, 15, 25 and so on
      // up to 55 from the left edge.
      engine::Point p{b.x + b.width * (i + 0.5) / kGrid, b.y + b.height * (j + 0.5) / kGrid};
      if (reaches(p)) return p;
    }
  return std::nullopt;
}

std::vector<Control> visibleControls(engine::Stage& stage) {
  std::vector<Control> out;
  for (int i = 0; i < stage.numChildren(); ++i)
    if (auto child = stage.getChildAt(i)) collect(stage, child, out);
  return out;
}

}  // namespace monkey
