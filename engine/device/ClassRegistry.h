#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/events/EventDispatcher.h"

namespace engine {

// Run-time lookup of a class by name: art symbols and code
// classes register factories under their names, and scripts create instances by name.
class Context;

class ClassRegistry {
 public:
  // Makes one instance; the context is the engine's, for classes that use its services.
  using Factory = std::function<std::shared_ptr<EventDispatcher>(Context&)>;

  // The context handed to every factory; display objects made here belong to it (their
  // frame listeners follow its clock). Set once by the engine.
  void setContext(Context* context) { context_ = context; }
  Context* context() const { return context_; }

  // Registers f under name, replacing any earlier registration, so a code class registered after
  // the art overrides the art symbol of the same name. An empty factory is refused
  // (std::invalid_argument).
  void registerClass(const std::string& name, Factory f);
  // Whether a class of this name is registered.
  bool has(const std::string& name) const;
  // A new instance, or nullptr when the name is unknown. An exception thrown by the factory
  // reaches the caller, as does std::logic_error when no context is set.
  std::shared_ptr<EventDispatcher> create(const std::string& name) const;
  // A new instance as T, or nullptr when the name is unknown or the class is not a T.
  template <class T>
  std::shared_ptr<T> create(const std::string& name) const {
    return std::dynamic_pointer_cast<T>(create(name));
  }
  // Every registered name, sorted.
  std::vector<std::string> names() const;

 private:
  // Shared, so that a create holds its factory without copying it while the factory runs (and
  // may replace itself).
  std::map<std::string, std::shared_ptr<const Factory>> factories_;
  Context* context_ = nullptr;
};

}  // namespace engine
