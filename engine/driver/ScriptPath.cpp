#include "engine/driver/ScriptPath.h"

#include <cctype>

#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Stage.h"

namespace engine {

std::optional<ScriptPath> ScriptPath::parse(const std::string& text, std::string* error) {
  auto fail = [&](const std::string& why) -> std::optional<ScriptPath> {
    if (error) *error = "bad path \"" + text + "\": " + why;
    return std::nullopt;
  };
  ScriptPath p;
  p.text_ = text;
  std::string rest = text;
  if (!rest.empty() && rest[0] == '/') {
    p.fromStage_ = true;
    rest.erase(0, 1);
  }
  if (rest.empty()) return p;
  size_t start = 0;
  while (true) {
    size_t dot = rest.find('.', start);
    std::string seg = rest.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
    if (seg.empty()) return fail("an empty name between dots; write names like w1.d");
    Segment s;
    if (seg == "**") {
      s.kind = Segment::Kind::AnyDepth;
    } else if (seg[0] == '#') {
      std::string digits = seg.substr(1);
      if (digits.empty() || digits.size() > 9) return fail("\"" + seg + "\" is not a child index; write #0, #1, ...");
      for (char c : digits)
        if (!std::isdigit(static_cast<unsigned char>(c)))
          return fail("\"" + seg + "\" is not a child index; write #0, #1, ...");
      s.kind = Segment::Kind::Index;
      s.index = std::stoi(digits);
    } else if (seg.find('*') != std::string::npos) {
      return fail("\"" + seg + "\": only a whole segment ** matches any depth");
    } else {
      s.kind = Segment::Kind::Name;
      s.name = seg;
    }
    p.segments_.push_back(std::move(s));
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  for (size_t i = 0; i < p.segments_.size(); i++) {
    if (p.segments_[i].kind != Segment::Kind::AnyDepth) continue;
    if (i + 1 == p.segments_.size() || p.segments_[i + 1].kind == Segment::Kind::AnyDepth)
      return fail("** must be followed by a name or #N, as in **.close_btn");
  }
  return p;
}

namespace {
// Whether a name reads back as itself in a path, on a script line.
bool writableName(const std::string& name) {
  if (name.empty() || name[0] == '#' || name[0] == '"' || name == "+") return false;
  for (char c : name)
    if (c == '.' || c == '*' || c == ':' || c == '/' || std::isspace(static_cast<unsigned char>(c))) return false;
  return true;
}
}  // namespace

std::optional<std::string> ScriptPath::pathTo(const DisplayObject& obj, const DisplayObject* root) {
  std::vector<std::string> segments;
  const DisplayObject* o = &obj;
  for (; o && o != root && o->parent(); o = o->parent()) {
    const auto& kids = o->parent()->children();
    int index = 0;
    bool firstOfName = true;
    for (size_t k = 0; k < kids.size() && kids[k].get() != o; k++, index++)
      if (kids[k]->name() == o->name()) firstOfName = false;
    segments.push_back(firstOfName && writableName(o->name()) ? o->name() : "#" + std::to_string(index));
  }
  bool fromStage = o != root;
  if (fromStage && !dynamic_cast<const Stage*>(o)) return std::nullopt;
  std::string text = fromStage ? "/" : "";
  for (auto it = segments.rbegin(); it != segments.rend(); ++it) text += (it == segments.rbegin() ? "" : ".") + *it;
  return text;
}

DisplayObjectPtr ScriptPath::resolve(DisplayObject& start) const { return match(start, 0); }

bool ScriptPath::matches(const DisplayObject& child, int indexInParent, const Segment& s) const {
  if (s.kind == Segment::Kind::Index) return indexInParent == s.index;
  return child.name() == s.name;
}

// The first object below obj matching segments i.. (obj itself when none are left). Resolving
// runs no game code, yet walks copies of the child lists so that it never depends on that.
DisplayObjectPtr ScriptPath::match(DisplayObject& obj, size_t i) const {
  if (i == segments_.size()) return obj.self();
  auto* c = dynamic_cast<DisplayObjectContainer*>(&obj);
  if (!c) return nullptr;
  auto kids = c->children();
  const Segment& s = segments_[i];
  if (s.kind == Segment::Kind::Name) {
    // As getChildByName: the first child of that name, without trying later namesakes.
    for (auto& k : kids)
      if (k->name() == s.name) return match(*k, i + 1);
    return nullptr;
  }
  if (s.kind == Segment::Kind::Index) {
    if (s.index >= static_cast<int>(kids.size())) return nullptr;
    return match(*kids[s.index], i + 1);
  }
  // "**": visit the descendants depth first in display order; the first one that matches the
  // next segment and from which the rest of the path resolves wins.
  const Segment& next = segments_[i + 1];
  for (size_t k = 0; k < kids.size(); k++) {
    if (matches(*kids[k], static_cast<int>(k), next))
      if (auto found = match(*kids[k], i + 2)) return found;
    if (auto found = match(*kids[k], i)) return found;
  }
  return nullptr;
}

}  // namespace engine
