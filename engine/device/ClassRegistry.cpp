/*
 * Keeps factories by name and runs them on demand, passing each the shared context and attaching
 * any display object that results to it. The context must be set before a known name is created.
 */
#include "engine/device/ClassRegistry.h"

#include <stdexcept>

#include "engine/display/DisplayObject.h"

namespace engine {

void ClassRegistry::registerClass(const std::string& name, Factory f) {
  if (!f) throw std::invalid_argument("ClassRegistry: no factory given for class '" + name + "'");
  factories_[name] = std::make_shared<const Factory>(std::move(f));
}

bool ClassRegistry::has(const std::string& name) const { return factories_.count(name) != 0; }

std::shared_ptr<EventDispatcher> ClassRegistry::create(const std::string& name) const {
  auto it = factories_.find(name);
  // Checked before the context, so an unknown name gives nullptr even when no context is set.
  if (it == factories_.end()) return nullptr;
  // Hold it first: a factory may register classes (even its own name) while it runs.
  if (!context_) throw std::logic_error("ClassRegistry: no context set to create '" + name + "' in");
  std::shared_ptr<const Factory> f = it->second;
  auto made = (*f)(*context_);
  // A null result fails the cast too and is returned as it is.
  if (auto* obj = dynamic_cast<DisplayObject*>(made.get())) obj->adoptContext(context_);
  return made;
}

std::vector<std::string> ClassRegistry::names() const {
  std::vector<std::string> out;
  out.reserve(factories_.size());
  for (const auto& entry : factories_) out.push_back(entry.first);
  return out;
}

}  // namespace engine
