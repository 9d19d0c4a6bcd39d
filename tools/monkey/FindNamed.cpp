/*
 * Searches the tree under an object by recursion; one that is not a container has nothing below it
 * and ends its branch.
 */
#include "tools/monkey/FindNamed.h"

#include "engine/display/DisplayObjectContainer.h"

namespace monkey {

std::shared_ptr<engine::DisplayObject> findNamed(const std::shared_ptr<engine::DisplayObject>& at,
                                                 const std::string& name) {
  auto c = std::dynamic_pointer_cast<engine::DisplayObjectContainer>(at);
  if (!c) return nullptr;
  for (int i = 0; i < c->numChildren(); ++i) {
    auto child = c->getChildAt(i);
    if (!child) continue;
    // The child is compared before its own children; the starting object itself is not.
    if (child->name() == name) return child;
    if (auto deeper = findNamed(child, name)) return deeper;
  }
  return nullptr;
}

}  // namespace monkey
