/*
 * Turns an expression's text into a stored form, then reads its value from a running engine. parse
 * picks the kind from the first character ($ for a field, @ for a store field or probe, otherwise
 * PATH:PROPERTY) and checks the syntax once; evaluate looks the value up afresh on each call. The
 * order of checks in property and field decides whether a failed read is reported as Unavailable
 * or Invalid.
 */
#include "engine/driver/ScriptExpr.h"

#include <cctype>

#include "engine/Engine.h"
#include "engine/device/LocalStore.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/inspect/Inspectable.h"

namespace engine {

namespace {

// propertyList spells out the same names by hand, so a name added here must go there too. It also
// needs its own branch in property, where whatever falls through is read as a clip's label.
constexpr const char* kProperties[] = {"frame",    "label",  "totalFrames", "visible",  "x",     "y",
                                       "rotation", "scaleX", "scaleY",      "alpha",    "text",  "stageX",
                                       "stageY",   "width",  "height",      "children", "exists"};

// The cast matters because isalnum is undefined for negative char values, which bytes outside
// ASCII can be.
bool isWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Arrays convert recursively, so [1,[true]] becomes a list holding 1.0 and another list. Numbers
// all become double, so integers beyond 2^53 may lose their last digits.
Value fromJson(const nlohmann::json& j) {
  if (j.is_null()) return Value();
  if (j.is_boolean()) return Value(j.get<bool>());
  if (j.is_number()) return Value(j.get<double>());
  if (j.is_string()) return Value(j.get<std::string>());
  if (j.is_array()) {
    std::vector<Value> list;
    for (const auto& e : j) list.push_back(fromJson(e));
    return Value(std::move(list));
  }
  return Value(j.dump());  // an object reads as its JSON text
}

ScriptExpr::Result ok(Value v) { return {ScriptExpr::Result::Status::Ok, std::move(v), {}}; }
ScriptExpr::Result unavailable(std::string why) {
  return {ScriptExpr::Result::Status::Unavailable, {}, std::move(why)};
}
ScriptExpr::Result invalid(std::string why) { return {ScriptExpr::Result::Status::Invalid, {}, std::move(why)}; }

}  // namespace

// Without a root the stage is chosen even for a path lacking "/", so a null root is never
// dereferenced.
DisplayObjectPtr resolvePath(const ScriptPath& path, const ScriptContext& context) {
  DisplayObject& start = path.fromStage() || !context.root ? context.engine.stage() : *context.root;
  return path.resolve(start);
}

const char* ScriptExpr::propertyList() {
  return "frame, label, totalFrames, visible, x, y, rotation, scaleX, scaleY, alpha, text, stageX, stageY, width, "
         "height, children, exists";
}

std::optional<ScriptExpr> ScriptExpr::parse(const std::string& text, std::string* error) {
  auto fail = [&](const std::string& why) -> std::optional<ScriptExpr> {
    if (error) *error = "bad expression \"" + text + "\": " + why;
    return std::nullopt;
  };
  ScriptExpr e;
  e.text_ = text;
  if (!text.empty() && text[0] == '$') {
    e.kind_ = Kind::Field;
    // A dot straight after the $ ends the scan at once, so $.x has an empty name and is refused.
    size_t i = 1;
    // Qualified names and paths into a tree field read as one name: $Game.levelId.
    while (i < text.size() && (isWordChar(text[i]) || (text[i] == '.' && i > 1))) i++;
    e.name_ = text.substr(1, i - 1);
    if (e.name_.empty()) return fail("$ must be followed by a field name, as in $score or $items[0]");
    if (i < text.size()) {
      // For $items[12], i is 6 and close is 9, so digits is "12".
      size_t close = text.find(']', i);
      std::string digits = text.substr(i + 1, close == std::string::npos ? std::string::npos : close - i - 1);
      // At most nine digits keeps the index within int, so the stoi below cannot throw.
      bool digitsOk = !digits.empty() && digits.size() <= 9;
      for (char c : digits) digitsOk = digitsOk && std::isdigit(static_cast<unsigned char>(c));
      // Requiring the first ] to be the last character refuses trailing text and second indexes,
      // as in $a[0][1].
      if (text[i] != '[' || close != text.size() - 1 || !digitsOk)
        return fail("write a field as $NAME or an element of a list field as $NAME[0]");
      e.index_ = std::stoi(digits);
    }
    return e;
  }
  if (!text.empty() && text[0] == '@') {
    std::string name = text.substr(1);
    if (name.empty()) return fail("@ must be followed by a name, as in @sound.playing");
    if (name.rfind("store.", 0) == 0) {
      std::string rest = name.substr(6);
      // The first dot splits record from field, so @store.save.a.b reads field "a.b" of record
      // "save".
      size_t dot = rest.find('.');
      if (dot == std::string::npos || dot == 0 || dot + 1 == rest.size())
        return fail("write a store field as @store.RECORD.FIELD");
      e.kind_ = Kind::Store;
      e.name_ = rest.substr(0, dot);
      e.storeField_ = rest.substr(dot + 1);
      return e;
    }
    e.kind_ = Kind::Probe;
    e.name_ = name;
    return e;
  }
  // For :frame the colon is at 0, which leaves an empty path: the start object itself.
  size_t colon = text.rfind(':');
  if (colon == std::string::npos)
    return fail("an expression is PATH:PROPERTY (w1.d:x, :frame), $NAME, $NAME[I] or @NAME");
  std::string pathError;
  e.path_ = ScriptPath::parse(text.substr(0, colon), &pathError);
  if (!e.path_) return fail(pathError);
  e.kind_ = Kind::Property;
  e.name_ = text.substr(colon + 1);
  bool known = false;
  for (const char* p : kProperties) known = known || e.name_ == p;
  if (!known) return fail("unknown property \"" + e.name_ + "\" (properties: " + propertyList() + ")");
  return e;
}

ScriptExpr::Result ScriptExpr::evaluate(const ScriptContext& context) const {
  switch (kind_) {
    case Kind::Property: return property(context);
    case Kind::Field: return field(context);
    case Kind::Store: {
      auto v = context.engine.store().field(name_, "/", storeField_);
      // A field the record lacks is Ok with a null value, the same result as a stored JSON null.
      return ok(v ? fromJson(*v) : Value());
    }
    case Kind::Probe: {
      // parse has no probe list to check against, so an unknown probe name first shows up here.
      if (auto v = context.probes.read(name_)) return ok(*v);
      std::string known;
      for (const auto& n : context.probes.names()) known += (known.empty() ? "@" : ", @") + n;
      return invalid("unknown probe @" + name_ + " (probes: " + known + ", @store.RECORD.FIELD)");
    }
  }
  return invalid("unknown expression");
}

ScriptExpr::Result ScriptExpr::property(const ScriptContext& context) const {
  auto obj = resolvePath(*path_, context);
  // Must stay ahead of the null check: a missing object is an ordinary false here, but Unavailable
  // for the other properties.
  if (name_ == "exists") return ok(obj != nullptr);
  if (!obj) return unavailable("no object at \"" + path_->text() + "\"");
  const std::string& p = name_;
  if (p == "visible") return ok(obj->visible());
  if (p == "x") return ok(obj->x());
  if (p == "y") return ok(obj->y());
  if (p == "rotation") return ok(obj->rotation());
  if (p == "scaleX") return ok(obj->scaleX());
  if (p == "scaleY") return ok(obj->scaleY());
  if (p == "alpha") return ok(obj->alpha());
  if (p == "stageX" || p == "stageY" || p == "width" || p == "height") {
    // The stage is the coordinate space for the bounds below, so an object off it has no answer to
    // give.
    Stage* stage = obj->stage();
    if (!stage) return unavailable("\"" + path_->text() + "\" is not on the stage");
    if (p == "stageX" || p == "stageY") {
      Point origin = obj->localToGlobal({0, 0});
      return ok(p == "stageX" ? origin.x : origin.y);
    }
    Rectangle b = obj->getBounds(stage);
    return ok(p == "width" ? b.width : b.height);
  }
  if (p == "children") {
    auto* c = dynamic_cast<DisplayObjectContainer*>(obj.get());
    return ok(c ? c->numChildren() : 0);
  }
  if (p == "text") {
    auto* t = dynamic_cast<TextField*>(obj.get());
    if (!t) return unavailable("\"" + path_->text() + "\" is not a text field");
    return ok(t->text());
  }
  // parse admits only listed names, so just frame, label and totalFrames get this far.
  auto* clip = dynamic_cast<MovieClip*>(obj.get());
  if (!clip) return unavailable("\"" + path_->text() + "\" is not a MovieClip, so it has no " + p);
  if (p == "frame") return ok(clip->currentFrame());
  if (p == "totalFrames") return ok(clip->totalFrames());
  auto label = clip->currentLabel();
  return ok(label ? Value(*label) : Value());
}

ScriptExpr::Result ScriptExpr::field(const ScriptContext& context) const {
  // Casting a null root gives null, so having no root and having one that is not Inspectable end
  // in the same message.
  auto* inspectable = dynamic_cast<const Inspectable*>(context.root.get());
  if (!inspectable) return invalid("the root controller has no state fields to read as $" + name_);
  auto v = inspectable->stateField(name_);
  if (!v) {
    std::string known;
    for (const auto& n : inspectable->stateFieldNames()) known += (known.empty() ? "$" : ", $") + n;
    return invalid("the root controller has no field $" + name_ + (known.empty() ? "" : " (fields: " + known + ")"));
  }
  if (index_ < 0) return ok(*v);
  if (v->kind() != Value::Kind::List)
    return invalid("$" + name_ + " is " + Value::kindName(v->kind()) + ", not a list; write it without [" +
                   std::to_string(index_) + "]");
  const auto& list = v->asList();
  // The index is not negative here, so the cast keeps its value. A list of 3 takes [0] to [2]; [3]
  // is Unavailable, not Invalid, because the list may grow.
  if (static_cast<size_t>(index_) >= list.size())
    return unavailable("$" + name_ + " has " + std::to_string(list.size()) + " elements, so no [" +
                       std::to_string(index_) + "]");
  return ok(list[index_]);
}

}  // namespace engine
