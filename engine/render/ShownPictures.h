#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <utility>

namespace engine {

class DisplayObject;

// The pictures a stage shows (visible, on visible parents), looked at once a frame, and whether
// the screen changed: most of the pictures shown before are gone. The look costs a walk of the
// tree; the set of names is made again only when the pictures on show changed.
class ShownPictures {
 public:
  using Names = std::set<std::pair<std::string, std::string>>;  // file and element, as pictures give them

  // Looks at what root shows now; true when at least half of the pictures it showed at the last
  // look are no longer shown (a new screen stands where the last one did).
  bool look(const DisplayObject& root);
  const Names& names() const { return names_; }
  // The pictures root shows that are drawn as pictures, not from a layer held for one of their
  // ancestors (held says which objects are drawn so): while such a layer lasts, the rasters of
  // the pictures inside it are memory twice.
  static Names drawnOutside(const DisplayObject& root, const std::function<bool(const DisplayObject&)>& held);

 private:
  struct Signature {
    size_t count = 0;
    uintptr_t sum = 0;
    bool operator==(const Signature&) const = default;
  };
  static void sign(const DisplayObject& obj, Signature& s);
  static void collect(const DisplayObject& obj, Names& out,
                      const std::function<bool(const DisplayObject&)>* held = nullptr);

  Signature signature_;
  Names names_;
};

}  // namespace engine
