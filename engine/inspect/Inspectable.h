#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/inspect/Value.h"

namespace engine {

// An object whose state scripts can read by name ($NAME, $NAME[I]); the root controller of a
// game implements it next to being a display object.
class Inspectable {
 public:
  virtual ~Inspectable();
  // The field's current value (null, a bool, a number, a text or a list), or nothing when there
  // is no field of that name.
  virtual std::optional<Value> stateField(const std::string& name) const = 0;
  // The names of the fields, listed in the message for an unknown one; may be left empty.
  virtual std::vector<std::string> stateFieldNames() const { return {}; }
};

}  // namespace engine
