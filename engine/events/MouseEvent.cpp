/*
 * Converts the pointer's stage position anew on each call, so the result follows the current
 * target.
 */
#include "engine/events/MouseEvent.h"

#include "engine/events/EventDispatcher.h"

namespace engine {

namespace {
Point localPoint(const MouseEvent& e) {
  // Once dispatch ends currentTarget is null, and the target serves instead.
  const EventDispatcher* at = e.currentTarget() ? e.currentTarget() : e.target();
  return at ? at->stageToLocal({e.stageX(), e.stageY()}) : Point{e.stageX(), e.stageY()};
}
}  // namespace

double MouseEvent::localX() const { return localPoint(*this).x; }
double MouseEvent::localY() const { return localPoint(*this).y; }

}  // namespace engine
