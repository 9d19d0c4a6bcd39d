#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/display/DisplayObject.h"

namespace engine {

// A script's way to name a display object: a dotted list of child names below a start object.
//   w1.d          the child "d" of the child "w1"
//   #2            the child at index 2 (0 is the bottom)
//   **.close_btn  the first "close_btn" at any depth, depth first in display order
//   (empty)       the start object itself
// A leading "/" starts at the stage instead of the root controller ("/**.close_btn").
class ScriptPath {
 public:
  // Reads a path; nothing, with *error saying what is wrong, for a malformed one.
  static std::optional<ScriptPath> parse(const std::string& text, std::string* error);
  // The path a script would write for obj: from root when obj is root or inside it, else from
  // the stage ("/..."). A child goes by its name when it is the first child of that name and
  // the name can stand in a path, else by its index (#2). Nothing when obj is neither inside
  // root nor on the stage.
  static std::optional<std::string> pathTo(const DisplayObject& obj, const DisplayObject* root);

  // Whether the path starts at the stage ("/...").
  bool fromStage() const { return fromStage_; }
  // The path as written.
  const std::string& text() const { return text_; }
  // The object the path names below start (the root controller or the stage, as fromStage()
  // says), or null when there is none.
  DisplayObjectPtr resolve(DisplayObject& start) const;

 private:
  struct Segment {
    enum class Kind { Name, Index, AnyDepth } kind;
    std::string name;
    int index = 0;
  };
  DisplayObjectPtr match(DisplayObject& obj, size_t i) const;
  bool matches(const DisplayObject& child, int indexInParent, const Segment& s) const;

  std::string text_;
  bool fromStage_ = false;
  std::vector<Segment> segments_;
};

}  // namespace engine
