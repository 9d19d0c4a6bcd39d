#pragma once
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/inspect/Value.h"

namespace engine {

// The fields of one class that scripts read by name ($NAME), in one table: the single place a
// name and the member it reads stand together. A field may also be a tree that dotted names
// walk into ($_information.locations.location_1.buy): its reader is handed the rest of the name.
template <class T>
class FieldTable {
 public:
  using Reader = std::function<Value(const T&)>;
  using PathReader = std::function<std::optional<Value>(const T&, const std::string& rest)>;
  struct Field {
    std::string name;
    Reader read;
    PathReader walk = {};  // set for a tree; read then gives the whole tree (or null)
  };

  FieldTable(std::initializer_list<Field> fields) : fields_(fields) {}

  // The value of the field, or of the path below a tree field; nothing when no field has the
  // name (or the path leads nowhere).
  std::optional<Value> read(const T& object, const std::string& name) const {
    for (const auto& f : fields_)
      if (f.name == name) return f.read ? f.read(object) : Value();
    for (const auto& f : fields_)
      if (f.walk && name.size() > f.name.size() + 1 && name.compare(0, f.name.size(), f.name) == 0 &&
          name[f.name.size()] == '.')
        return f.walk(object, name.substr(f.name.size() + 1));
    return std::nullopt;
  }
  // Every field's name, in table order.
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    out.reserve(fields_.size());
    for (const auto& f : fields_) out.push_back(f.name);
    return out;
  }

 private:
  std::vector<Field> fields_;
};

// A list whose entry 0 is an unused slot (lists indexed from 1): entry 0 reads as "".
template <class V>
Value listFrom1(const std::vector<V>& v) {
  std::vector<Value> out;
  out.reserve(v.size());
  for (size_t i = 0; i < v.size(); ++i) out.push_back(i == 0 ? Value("") : Value(v[i]));
  return Value(std::move(out));
}

// A plain list.
template <class V>
Value listOf(const std::vector<V>& v) {
  std::vector<Value> out(v.begin(), v.end());
  return Value(std::move(out));
}

}  // namespace engine
