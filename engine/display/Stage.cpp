/*
 * Turns raw pointer and key input into events on the display tree. Each pointer call first asks
 * the modal gate, then stores the position, moves the dragged sprite, finds who takes the event by
 * a recursive walk, sends the hover changes and last the event itself. The drag comes before the
 * hit test so that the test sees the sprite where the pointer has put it. Hovered, pressed,
 * dragged and modal objects are held weakly, so one that is destroyed simply drops out.
 */
#include "engine/display/Stage.h"

#include <algorithm>
#include <vector>

#include "engine/display/HitTest.h"
#include "engine/display/Sprite.h"
#include "engine/events/MouseEvent.h"

namespace engine {

namespace {

// What a pointer at a point finds in one object's subtree.
struct Found {
  bool hit = false;                 // something drawn there
  DisplayObject* target = nullptr;  // who takes the event (null: let it through)
};

bool maskAllows(const DisplayObject& obj, Point p) {
  const auto& m = obj.mask();
  return !m || hitTestPixel(*m, m->concatenatedMatrix(), p);
}

// Asks the children before the object's own drawing, since they lie on top of it. A hit with a
// null target says that something is drawn here that cannot take the event itself, which lets the
// parent container claim it. An invisible object, a mask, or a point that the object's mask leaves
// out rules out the whole subtree.
Found resolve(DisplayObject& obj, Point p) {
  if (!obj.visible() || obj.isMask() || !maskAllows(obj, p)) return {};
  auto* c = obj.asContainer();
  if (!c) {
    if (!hitTestContent(obj, obj.concatenatedMatrix(), p)) return {};
    return {.hit = true, .target = obj.isInteractive() && obj.mouseEnabled() ? &obj : nullptr};
  }
  // Topmost child first. Copy: hit tests run no user code, but stay safe against re-entry.
  auto kids = c->children();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
    Found f = resolve(**it, p);
    if (!f.hit) continue;
    if (!c->mouseChildren()) {
      if (c->mouseEnabled()) return {.hit = true, .target = c};
      return {};  // neither it nor its children take presses: look beneath
    }
    // A hit without a target from an interactive child, such as a TextField with its mouse
    // disabled, sends the loop on to the siblings beneath.
    if (f.target) return f;
    // Drawn content without a target of its own belongs to this container.
    if (!(*it)->isInteractive() && c->mouseEnabled()) return {.hit = true, .target = c};
  }
  if (hitTestContent(obj, obj.concatenatedMatrix(), p)) {
    if (c->mouseEnabled()) return {.hit = true, .target = c};
  }
  return {};
}

}  // namespace

Stage::Stage(double width, double height, double frameRate) : width_(width), height_(height), frameRate_(frameRate) {
  setName("stage");
}

DisplayObject* Stage::hitTarget(double x, double y) {
  auto kids = children();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
    Found f = resolve(**it, {x, y});
    if (f.target) return f.target;
  }
  return this;
}

DisplayObject* Stage::takerWithin(DisplayObject& branch, double x, double y) {
  Point p{x, y};
  // Repeats for the ancestors what a walk down from the stage would have checked, as resolve
  // starts at branch and sees nothing above it.
  for (DisplayObjectContainer* a = branch.parent(); a && a != this; a = a->parent())
    if (!a->visible() || a->isMask() || !a->mouseChildren() || !maskAllows(*a, p)) return nullptr;
  return resolve(branch, p).target;
}

bool Stage::wantsHandCursor() const {
  auto over = over_.lock();
  for (DisplayObject* p = over.get(); p; p = p->parent()) {
    auto* s = dynamic_cast<Sprite*>(p);
    if (s && s->buttonMode() && s->useHandCursor()) return true;
  }
  return false;
}

void Stage::sendPointer(DisplayObject* target, const char* type, bool bubbles) {
  if (!target) return;
  // Holds the target through the dispatch, in case a listener drops the last other reference to
  // it.
  auto keep = target->self();
  MouseEvent e(type, bubbles, pointer_.x, pointer_.y, pointerDown_);
  target->dispatchEvent(e);
}

namespace {
// The object and its ancestors, nearest first.
std::vector<std::shared_ptr<DisplayObject>> chainOf(DisplayObject* o) {
  std::vector<std::shared_ptr<DisplayObject>> chain;
  for (DisplayObject* p = o; p; p = p->parent())
    if (auto s = p->self()) chain.push_back(s);
  return chain;
}
bool holds(const std::vector<std::shared_ptr<DisplayObject>>& chain, const DisplayObject* o) {
  for (auto& c : chain)
    if (c.get() == o) return true;
  return false;
}
}  // namespace

// Both chains are built before the first event, so a listener that rearranges the tree does not
// change who is told. Moving between two siblings sends their parent no roll events, as it is in
// both chains. Roll-outs run from the inside outward, roll-overs from the outside inward.
void Stage::updateOver(DisplayObject* target) {
  auto old = over_.lock();
  if (old.get() == target) return;
  // Roll events go, without bubbling, to each object the pointer really left or entered:
  // the ancestors that the old and the new object do not share.
  auto oldChain = chainOf(old.get()), newChain = chainOf(target);
  for (auto& o : oldChain)
    if (!holds(newChain, o.get())) {
      MouseEvent e(MouseEvent::ROLL_OUT, false, pointer_.x, pointer_.y, pointerDown_);
      e.setRelatedObject(target);
      o->dispatchEvent(e);
    }
  auto keepNew = target ? target->self() : nullptr;
  over_ = keepNew;
  if (old) {
    MouseEvent out(MouseEvent::MOUSE_OUT, true, pointer_.x, pointer_.y, pointerDown_);
    out.setRelatedObject(target);
    old->dispatchEvent(out);
  }
  if (target) {
    MouseEvent in(MouseEvent::MOUSE_OVER, true, pointer_.x, pointer_.y, pointerDown_);
    in.setRelatedObject(old.get());
    target->dispatchEvent(in);
  }
  for (auto it = newChain.rbegin(); it != newChain.rend(); ++it)
    if (!holds(oldChain, it->get())) {
      MouseEvent e(MouseEvent::ROLL_OVER, false, pointer_.x, pointer_.y, pointerDown_);
      e.setRelatedObject(old.get());
      (*it)->dispatchEvent(e);
    }
}

void Stage::updateDrag() {
  auto s = dragged_.lock();
  if (!s) return;
  if (!s->parent()) return;
  Point local = s->parent()->globalToLocal(pointer_);
  double nx = dragLockCenter_ ? local.x : local.x + dragOffset_.x;
  double ny = dragLockCenter_ ? local.y : local.y + dragOffset_.y;
  if (dragBounds_) {
    // The upper limit is raised to at least the lower one, because std::clamp is undefined when
    // they are reversed: left 10 with right 4 pins x to 10.
    nx = std::clamp(nx, dragBounds_->left(), std::max(dragBounds_->left(), dragBounds_->right()));
    ny = std::clamp(ny, dragBounds_->top(), std::max(dragBounds_->top(), dragBounds_->bottom()));
  }
  s->setX(nx);
  s->setY(ny);
}

void Stage::pointerMove(double x, double y) {
  if (!letsThrough(x, y)) return;
  pointer_ = {x, y};
  updateDrag();
  DisplayObject* t = hitTarget(x, y);
  updateOver(t);
  sendPointer(t, MouseEvent::MOUSE_MOVE, true);
}

void Stage::pointerDown(double x, double y) {
  if (!letsThrough(x, y)) return;
  pointer_ = {x, y};
  pointerDown_ = true;
  updateDrag();
  DisplayObject* t = hitTarget(x, y);
  updateOver(t);
  pressed_ = t->self();
  sendPointer(t, MouseEvent::MOUSE_DOWN, true);
}

void Stage::pointerUp(double x, double y) {
  // A release that the modal object blocks sends no event but still ends the press, so a later
  // release cannot make a click of it.
  if (!letsThrough(x, y)) {
    pointerDown_ = false;
    pressed_.reset();
    return;
  }
  pointer_ = {x, y};
  updateDrag();
  pointerDown_ = false;
  DisplayObject* t = hitTarget(x, y);
  updateOver(t);
  auto pressed = pressed_.lock();
  pressed_.reset();
  // The target is compared and used again after MOUSE_UP, whose listeners may remove it from the
  // tree.
  auto keep = t->self();
  sendPointer(t, MouseEvent::MOUSE_UP, true);
  // A click is a press and a release on the same object.
  if (pressed && pressed.get() == t) sendPointer(t, MouseEvent::CLICK, true);
}

// A modal object that has left this stage counts as none, so removing it gives input back even
// without clearModal.
DisplayObject* Stage::modal() const {
  auto m = modal_.lock();
  return m && m->stage() == this ? m.get() : nullptr;
}

bool Stage::letsThrough(double x, double y) {
  DisplayObject* m = modal();
  if (!m) return true;
  DisplayObject* t = hitTarget(x, y);
  for (DisplayObject* p = t; p; p = p->parent())
    if (p == m) return true;
  return false;
}

void Stage::keyDown(unsigned code) {
  if (modal()) return;
  KeyboardEvent e(KeyboardEvent::KEY_DOWN, code);
  dispatchEvent(e);
}

void Stage::keyUp(unsigned code) {
  if (modal()) return;
  KeyboardEvent e(KeyboardEvent::KEY_UP, code);
  dispatchEvent(e);
}

void Stage::beginDrag(Sprite* sprite, bool lockCenter, std::optional<Rectangle> bounds) {
  dragged_ = std::static_pointer_cast<Sprite>(sprite->shared_from_this());
  dragLockCenter_ = lockCenter;
  dragBounds_ = bounds;
  if (sprite->parent()) {
    Point local = sprite->parent()->globalToLocal(pointer_);
    // With the sprite at x 50 and the pointer at 42 in the parent, the offset is 8; a pointer at
    // 60 then puts the sprite at 68.
    dragOffset_ = {sprite->x() - local.x, sprite->y() - local.y};
  }
  if (lockCenter) updateDrag();
}

void Stage::endDrag(Sprite* sprite) {
  if (dragged_.lock().get() == sprite) dragged_.reset();
}

Sprite* Stage::dragged() const { return dragged_.lock().get(); }

}  // namespace engine
