/*
 * Converts the pointer's stage position to the current target's coordinates, or the target's when
 * no listener runs; without a display object, stage coordinates come back unchanged.
 */
#include "engine/events/MouseEvent.h"

#include "engine/display/DisplayObject.h"

namespace engine {

namespace {
Point localPoint(const MouseEvent& e) {
  auto* obj = dynamic_cast<const DisplayObject*>(e.currentTarget() ? e.currentTarget() : e.target());
  return obj ? obj->globalToLocal({e.stageX(), e.stageY()}) : Point{e.stageX(), e.stageY()};
}
}  // namespace

double MouseEvent::localX() const { return localPoint(*this).x; }
double MouseEvent::localY() const { return localPoint(*this).y; }

}  // namespace engine
