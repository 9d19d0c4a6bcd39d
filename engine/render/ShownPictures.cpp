/*
 * Walks the visible tree first for a count and address sum of its picture objects, and gathers
 * file and element names only when that differs from the last look. Names, not objects, decide
 * whether the screen changed, so a picture recreated under the same name counts as still shown.
 */
#include "engine/render/ShownPictures.h"

#include <algorithm>

#include "engine/display/DisplayObject.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Picture.h"

namespace engine {

void ShownPictures::sign(const DisplayObject& obj, Signature& s) {
  if (!obj.visible()) return;
  if (dynamic_cast<const Picture*>(&obj)) {
    s.count++;
    // Addition ignores order, so restacking the same objects leaves the signature equal.
    s.sum += reinterpret_cast<uintptr_t>(&obj);
  }
  if (const auto* c = obj.asContainer())
    for (const auto& ch : c->children()) sign(*ch, s);
}

void ShownPictures::collect(const DisplayObject& obj, Names& out,
                            const std::function<bool(const DisplayObject&)>* held) {
  // A held object drops out with its whole subtree.
  if (!obj.visible() || (held && (*held)(obj))) return;
  if (const auto* p = dynamic_cast<const Picture*>(&obj)) out.emplace(p->file(), p->elementId());
  if (const auto* c = obj.asContainer())
    for (const auto& ch : c->children()) collect(*ch, out, held);
}

ShownPictures::Names ShownPictures::drawnOutside(const DisplayObject& root,
                                                 const std::function<bool(const DisplayObject&)>& held) {
  Names out;
  collect(root, out, &held);
  return out;
}

bool ShownPictures::look(const DisplayObject& root) {
  Signature now;
  sign(root, now);
  if (now == signature_) return false;
  signature_ = now;
  Names shown;
  collect(root, shown);
  const size_t stayed =
      size_t(std::count_if(names_.begin(), names_.end(), [&](const auto& n) { return shown.count(n) > 0; }));
  // Of four names, two remaining gives 4 <= 4, a change; three gives 6, none. With no earlier
  // names nothing can have gone, so the first look returns false.
  const bool changed = !names_.empty() && 2 * stayed <= names_.size();
  names_ = std::move(shown);
  return changed;
}

}  // namespace engine
