#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/driver/ScriptPath.h"
#include "engine/inspect/Probes.h"
#include "engine/inspect/Value.h"

namespace engine {

class Engine;

// What a script's expressions read: the engine, the root controller (null: paths start at the
// stage) and the registered @ probes.
struct ScriptContext {
  Engine& engine;
  std::shared_ptr<DisplayObject> root;
  const Probes& probes;
};

// The object a path names in this context (paths start at the root controller, or at the stage
// when they begin with "/" or there is no root controller); null when there is none.
DisplayObjectPtr resolvePath(const ScriptPath& path, const ScriptContext& context);

// One expression of a print or expect line:
//   PATH:PROP          frame, label, totalFrames, visible, x, y, rotation, scaleX, scaleY, alpha,
//                      text, children, exists; stageX and stageY (the object's origin on the
//                      stage), width and height (its bounds on the stage)
//   $NAME, $NAME[I]    a state field of the root controller (an Inspectable), an element of a list
//   @store.NAME.FIELD  a field of local-store record NAME at path "/" (null when it has none)
//   @NAME              a registered probe (sound.playing, opened, ads.video, ...)
class ScriptExpr {
 public:
  // The outcome of reading an expression.
  struct Result {
    enum class Status {
      Ok,           // value holds the value
      Unavailable,  // the state has no value for it now (a missing object, a list index past
                    // the end, frame of a plain sprite): an expect on it fails
      Invalid,      // the expression can never be read (an unknown probe or field): the line
                    // cannot run
    } status = Status::Ok;
    Value value;
    std::string message;  // why, when not Ok
  };

  // Reads an expression; nothing, with *error saying what is wrong, for a malformed one.
  static std::optional<ScriptExpr> parse(const std::string& text, std::string* error);

  // The expression as written.
  const std::string& text() const { return text_; }
  // Reads the expression's current value.
  Result evaluate(const ScriptContext& context) const;

  // The property names a PATH:PROP may use, for messages.
  static const char* propertyList();

 private:
  enum class Kind { Property, Field, Probe, Store };
  Result property(const ScriptContext& context) const;
  Result field(const ScriptContext& context) const;

  Kind kind_ = Kind::Property;
  std::string text_;
  std::optional<ScriptPath> path_;
  std::string name_;  // property, field or probe name; store record name
  std::string storeField_;
  int index_ = -1;  // $NAME[I]; -1 without an index
};

}  // namespace engine
