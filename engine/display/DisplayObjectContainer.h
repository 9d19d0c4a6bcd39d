#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/DisplayObject.h"

namespace engine {

// A display object with children, drawn in order (index 0 at the bottom). It owns them:
// removing a child hands its ownership back to the caller.
//
// Adding and removing send "added"/"removed" to the child (bubbling), and "addedToStage" /
// "removedFromStage" to it and to every descendant when the move joins or leaves the stage.
// The tree may be changed from any listener; the renderer and the pointer walk copies.
class DisplayObjectContainer : public DisplayObject {
 public:
  DisplayObjectContainer() = default;
  ~DisplayObjectContainer() override;
  DisplayObjectContainer* asContainer() override { return this; }
  const DisplayObjectContainer* asContainer() const override { return this; }

  // Adds child on top (taking it from its old parent first) and returns it.
  DisplayObjectPtr addChild(DisplayObjectPtr child);
  // Adds child at index (0 is the bottom); an index past the end puts it on top.
  DisplayObjectPtr addChildAt(DisplayObjectPtr child, int index);
  // Removes child if it is ours; returns it (null when it was not a child).
  DisplayObjectPtr removeChild(DisplayObject* child);
  DisplayObjectPtr removeChild(const DisplayObjectPtr& child) { return removeChild(child.get()); }
  // Removes the child at index; null when the index is out of range.
  DisplayObjectPtr removeChildAt(int index);
  void removeChildren();

  int numChildren() const { return static_cast<int>(children_.size()); }
  DisplayObjectPtr getChildAt(int index) const;
  // The first child of that name, or null.
  DisplayObjectPtr getChildByName(const std::string& name) const;
  template <class T>
  std::shared_ptr<T> getChild(const std::string& name) const {
    return std::dynamic_pointer_cast<T>(getChildByName(name));
  }
  // Index of child, or -1.
  int getChildIndex(const DisplayObject* child) const;
  void setChildIndex(DisplayObject* child, int index);
  void swapChildren(DisplayObject* a, DisplayObject* b);
  bool contains(const DisplayObject* descendant) const;
  const std::vector<DisplayObjectPtr>& children() const { return children_; }

  // Whether the pointer looks inside for a target (false: this container takes every press).
  bool mouseChildren() const { return mouseChildren_; }
  void setMouseChildren(bool v) { mouseChildren_ = v; }

  bool isInteractive() const override { return true; }

  // Bumped whenever any container's children change (added, removed, reordered), in any tree:
  // a walk over a tree may keep what it found for as long as this stays the same.
  static uint64_t structureVersion() { return structureVersion_; }

 protected:
  // Called after a child was put in or taken out, for subclasses that track their children.
  virtual void childRemoved(DisplayObject* child) {}

 private:
  void detach(size_t index);
  static uint64_t structureVersion_;
  std::vector<DisplayObjectPtr> children_;
  bool mouseChildren_ = true;
};

using ContainerPtr = std::shared_ptr<DisplayObjectContainer>;

// Sends addedToStage or removedFromStage to obj and every descendant, parent first.
void broadcastStageChange(DisplayObject& obj, bool added);

}  // namespace engine
