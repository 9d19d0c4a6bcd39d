#include "engine/display/DisplayObjectContainer.h"

#include <algorithm>
#include <limits>

namespace engine {

uint64_t DisplayObjectContainer::structureVersion_ = 0;

DisplayObjectContainer::~DisplayObjectContainer() {
  // Others may still own a child, so its plain parent pointer must not be left dangling.
  for (auto& c : children_) c->parent_ = nullptr;
}

namespace {
// The children each container of a stage change had when its turn came, one stack for the
// whole walk so that a change of a tree of any size allocates nothing once it has grown.
thread_local std::vector<DisplayObjectPtr> stageChangeStack;

void tellStageChange(DisplayObject& obj, bool added) {
  auto keep = obj.weak_from_this().lock();
  obj.dispatchEvent(added ? Event::ADDED_TO_STAGE : Event::REMOVED_FROM_STAGE);
  auto* c = obj.asContainer();
  if (!c || c->numChildren() == 0) return;
  // A listener may change the children: those of this moment are told, each while it still
  // is a child.
  auto& stack = stageChangeStack;
  size_t base = stack.size();
  stack.insert(stack.end(), c->children().begin(), c->children().end());
  size_t end = stack.size();
  for (size_t i = base; i < end; ++i) {
    DisplayObject* ch = stack[i].get();
    if (ch->parent() == c) tellStageChange(*ch, added);
  }
  stack.resize(base);
}
}  // namespace

void broadcastStageChange(DisplayObject& obj, bool added) {
  size_t base = stageChangeStack.size();
  tellStageChange(obj, added);
  stageChangeStack.resize(base);
}

DisplayObjectPtr DisplayObjectContainer::addChild(DisplayObjectPtr child) {
  return addChildAt(std::move(child), std::numeric_limits<int>::max());
}

DisplayObjectPtr DisplayObjectContainer::addChildAt(DisplayObjectPtr child, int index) {
  if (!child || child.get() == this) return child;
  if (auto* asContainer = dynamic_cast<DisplayObjectContainer*>(child.get());
      asContainer && asContainer->contains(this))
    return child;  // a container cannot go inside itself
  if (child->parent_ == this) {
    setChildIndex(child.get(), std::min(index, numChildren() - 1));
    return child;
  }
  if (child->parent_) child->parent_->removeChild(child.get());
  index = std::clamp(index, 0, numChildren());
  children_.insert(children_.begin() + index, child);
  structureVersion_++;
  child->parent_ = this;
  childrenChanged();
  if (Context* ctx = context()) child->adoptContext(ctx);
  child->dispatchEvent(Event::ADDED, true);
  if (child->parent_ == this && stage()) broadcastStageChange(*child, true);
  return child;
}

DisplayObjectPtr DisplayObjectContainer::removeChild(DisplayObject* child) {
  int i = getChildIndex(child);
  return i < 0 ? nullptr : removeChildAt(i);
}

DisplayObjectPtr DisplayObjectContainer::removeChildAt(int index) {
  if (index < 0 || index >= numChildren()) return nullptr;
  DisplayObjectPtr child = children_[index];
  // The child still stands in the tree while it hears that it is leaving: its listeners may
  // still reach its parent and the stage.
  child->dispatchEvent(Event::REMOVED, true);
  if (stage()) broadcastStageChange(*child, false);
  // A listener may have moved it already.
  int now = getChildIndex(child.get());
  if (now >= 0) detach(static_cast<size_t>(now));
  return child;
}

void DisplayObjectContainer::detach(size_t index) {
  DisplayObjectPtr child = children_[index];
  children_.erase(children_.begin() + static_cast<long>(index));
  structureVersion_++;
  child->parent_ = nullptr;
  childrenChanged();
  childRemoved(child.get());
}

void DisplayObjectContainer::removeChildren() {
  while (numChildren() > 0) removeChildAt(numChildren() - 1);
}

DisplayObjectPtr DisplayObjectContainer::getChildAt(int index) const {
  if (index < 0 || index >= numChildren()) return nullptr;
  return children_[index];
}

DisplayObjectPtr DisplayObjectContainer::getChildByName(const std::string& name) const {
  for (auto& c : children_)
    if (c->name() == name) return c;
  return nullptr;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
  for (size_t i = 0; i < children_.size(); ++i)
    if (children_[i].get() == child) return static_cast<int>(i);
  return -1;
}

void DisplayObjectContainer::setChildIndex(DisplayObject* child, int index) {
  int from = getChildIndex(child);
  if (from < 0) return;
  index = std::clamp(index, 0, numChildren() - 1);
  if (from == index) return;
  DisplayObjectPtr keep = children_[from];
  children_.erase(children_.begin() + from);
  children_.insert(children_.begin() + index, keep);
  structureVersion_++;
  childrenChanged();
}

void DisplayObjectContainer::swapChildren(DisplayObject* a, DisplayObject* b) {
  int ia = getChildIndex(a), ib = getChildIndex(b);
  if (ia < 0 || ib < 0) return;
  std::swap(children_[ia], children_[ib]);
  structureVersion_++;
  childrenChanged();
}

bool DisplayObjectContainer::contains(const DisplayObject* descendant) const {
  // Climbs from the descendant, so the cost is its depth. A container contains itself, and null is
  // in none.
  for (const DisplayObject* p = descendant; p; p = p->parent())
    if (p == this) return true;
  return false;
}

}  // namespace engine
