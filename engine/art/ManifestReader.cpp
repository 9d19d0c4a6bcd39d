/*
 * Turns JSON manifests into ArtSymbol records plus a map of code class names. ManifestReader::read
 * loads a manifest, collects its code classes and symbols, then calls itself for the includes;
 * readSymbol picks readClip, readPicture or readText by kind, and readClip builds a Timeline out
 * of labels, stops and children. Problems go through Scope into one shared error list instead of
 * being thrown, and reading carries on with the next piece where it can, so one run reports many
 * mistakes. The visited names and the defined symbol names are shared by the whole recursion,
 * which is how repeats across manifests are noticed.
 */
#include "engine/art/ManifestReader.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/PlainFile.h"

namespace engine {

namespace {

// Ordered, so that symbols and their errors come in the order the file gives them.
using Json = nlohmann::ordered_json;

// Where in the manifests a check is, and where its errors go.
class Scope {
 public:
  // Keeps a reference to the caller's error list, so a Scope must not outlive that list.
  Scope(std::vector<std::string>& errors, std::string prefix) : errors_(errors), prefix_(std::move(prefix)) {}
  // Lengthens the prefix by one level while feeding the same list. A message for a child can so
  // read: main.json: symbol "Hat": child 2: needs a "symbol"...
  Scope sub(const std::string& more) const { return Scope(errors_, prefix_ + ": " + more); }
  void error(const std::string& what) const { errors_.push_back(prefix_ + ": " + what); }

 private:
  std::vector<std::string>& errors_;
  std::string prefix_;
};

std::string inQuotes(const std::string& s) { return "\"" + s + "\""; }

// A misspelt field would otherwise be ignored silently, so every field must be known.
void checkKeys(const Json& o, std::initializer_list<const char*> known, const Scope& s) {
  // Expects an object, since key() throws on the iterators of other JSON values; callers test
  // is_object first. An unknown field is only reported, and the known ones are still read
  // afterwards.
  for (auto it = o.begin(); it != o.end(); ++it) {
    if (std::any_of(known.begin(), known.end(), [&](const char* k) { return it.key() == k; })) continue;
    std::string list;
    for (const char* k : known) list += (list.empty() ? "" : ", ") + std::string(k);
    s.error("unknown field " + inQuotes(it.key()) + " (known: " + list + ")");
  }
}

// Each reader leaves `out` alone when the field is absent or wrong, and says whether it read it.
bool readNumber(const Json& o, const char* key, double& out, const Scope& s) {
  auto it = o.find(key);
  if (it == o.end()) return false;
  // Whole numbers pass too, so 3 reads as 3.0, but a quoted "3" is refused.
  if (!it->is_number() || !std::isfinite(it->get<double>())) {
    s.error(inQuotes(key) + " must be a number");
    return false;
  }
  out = it->get<double>();
  return true;
}

bool readInt(const Json& o, const char* key, int& out, const Scope& s) {
  auto it = o.find(key);
  if (it == o.end()) return false;
  // Judged by how the number is written: 2 is an integer to the parser, while 2.0 is stored as
  // floating point and refused.
  if (!it->is_number_integer()) {
    s.error(inQuotes(key) + " must be a whole number");
    return false;
  }
  out = it->get<int>();
  return true;
}

bool readBool(const Json& o, const char* key, bool& out, const Scope& s) {
  auto it = o.find(key);
  if (it == o.end()) return false;
  if (!it->is_boolean()) {
    s.error(inQuotes(key) + " must be true or false");
    return false;
  }
  out = it->get<bool>();
  return true;
}

bool readString(const Json& o, const char* key, std::string& out, const Scope& s) {
  auto it = o.find(key);
  if (it == o.end()) return false;
  if (!it->is_string()) {
    s.error(inQuotes(key) + " must be a string");
    return false;
  }
  out = it->get<std::string>();
  return true;
}

// A colour is "#RRGGBB" or a number 0xRRGGBB.
bool parseColor(const Json& v, uint32_t& out) {
  // JSON has no hex notation, so the number form appears in decimal: 16711680 is 0xFF0000, the
  // same as "#FF0000". Negative numbers are not unsigned and fall through to the string test,
  // which refuses them.
  if (v.is_number_unsigned() && v.get<uint64_t>() <= 0xFFFFFF) {
    out = uint32_t(v.get<uint64_t>());
    return true;
  }
  if (!v.is_string()) return false;
  std::string t = v.get<std::string>();
  if (t.size() != 7 || t[0] != '#') return false;
  // stoul would stop quietly at the first bad character, or throw if there were no digit at all,
  // so all six digits are checked beforehand: "#12GG00" is refused instead of being read as 0x12.
  // The cast is needed because isxdigit is undefined for negative char values.
  if (!std::all_of(t.begin() + 1, t.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }))
    return false;
  out = uint32_t(std::stoul(t.substr(1), nullptr, 16));
  return true;
}

bool readColor(const Json& o, const char* key, uint32_t& out, const Scope& s) {
  auto it = o.find(key);
  if (it == o.end()) return false;
  if (!parseColor(*it, out)) {
    s.error(inQuotes(key) + " must be a colour, \"#RRGGBB\" or a number");
    return false;
  }
  return true;
}

// {"tint": colour, "redMultiplier": .., ...}: a tint first, then any field given overrides it.
bool readColorTransform(const Json& o, ColorTransform& out, const Scope& s) {
  if (!o.is_object()) {
    s.error("\"color\" must be an object of colour transform fields");
    return false;
  }
  checkKeys(o,
            {"tint", "redMultiplier", "greenMultiplier", "blueMultiplier", "alphaMultiplier", "redOffset",
             "greenOffset", "blueOffset", "alphaOffset"},
            s);
  // Built in a local and copied to out at the end, so out changes only when the value is an
  // object. A field of the wrong type is reported and keeps the default or tinted value.
  ColorTransform c;
  uint32_t tint = 0;
  // Must come before the multipliers and offsets, because it replaces the whole transform; read
  // later, it would wipe out the fields given beside it.
  if (readColor(o, "tint", tint, s)) c = ColorTransform::tint(tint);
  readNumber(o, "redMultiplier", c.redMultiplier, s);
  readNumber(o, "greenMultiplier", c.greenMultiplier, s);
  readNumber(o, "blueMultiplier", c.blueMultiplier, s);
  readNumber(o, "alphaMultiplier", c.alphaMultiplier, s);
  readNumber(o, "redOffset", c.redOffset, s);
  readNumber(o, "greenOffset", c.greenOffset, s);
  readNumber(o, "blueOffset", c.blueOffset, s);
  readNumber(o, "alphaOffset", c.alphaOffset, s);
  out = c;
  return true;
}

// The look fields a child and its keys share; fields left out keep what `k` holds.
void readLook(const Json& o, Keyframe& k, const Scope& s) {
  readNumber(o, "x", k.x, s);
  readNumber(o, "y", k.y, s);
  readNumber(o, "rotation", k.rotation, s);
  readNumber(o, "scaleX", k.scaleX, s);
  readNumber(o, "scaleY", k.scaleY, s);
  readNumber(o, "alpha", k.alpha, s);
  readBool(o, "visible", k.visible, s);
  readBool(o, "tween", k.tween, s);
  // A colour replaces the earlier transform as a whole, since c starts from the defaults. A key
  // giving only "alphaOffset" therefore drops a tint inherited from the key before, whereas
  // leaving out "color" keeps it.
  if (auto it = o.find("color"); it != o.end()) {
    ColorTransform c;
    if (readColorTransform(*it, c, s)) k.color = c;
  }
}

// The one spelling of a manifest path, to see that no manifest is read twice.
std::string normalName(const std::string& file) {
  // Works on the text alone, without looking at the disk: "./ui//hud.json" and "ui/hud.json" both
  // become "ui/hud.json".
  return std::filesystem::path(file).lexically_normal().generic_string();
}

// The field names readLook reads, spliced into the lists of known fields for a child and for a
// key. A field added to readLook must be added here as well, or checkKeys reports it as unknown.
#define LOOK_KEYS "x", "y", "rotation", "scaleX", "scaleY", "alpha", "visible", "color", "tween"

std::string rangeText(int first, int last) { return std::to_string(first) + ".." + std::to_string(last); }

// Needs t.totalFrames to be final, as each label is checked against it. A bad label is reported
// and skipped, and the others are kept.
void readLabels(const Json& list, Timeline& t, const Scope& s) {
  if (!list.is_array()) {
    s.error("\"labels\" must be a list of [\"name\", frame] pairs");
    return;
  }
  for (size_t i = 0; i < list.size(); ++i) {
    const Json& l = list[i];
    if (!l.is_array() || l.size() != 2 || !l[0].is_string() || !l[1].is_number_integer()) {
      s.error("label " + std::to_string(i) + " must be a [\"name\", frame] pair");
      continue;
    }
    FrameLabel label{l[0].get<std::string>(), l[1].get<int>()};
    // Frames count from 1: on a timeline of 20 frames, labels on 0 and 21 are refused and those on
    // 1 and 20 are kept.
    if (label.frame < 1 || label.frame > t.totalFrames) {
      s.error("label " + inQuotes(label.name) + " stands on frame " + std::to_string(label.frame) +
              ", outside the timeline's frames " + rangeText(1, t.totalFrames));
      continue;
    }
    t.labels.push_back(label);
  }
  // Timeline order; labels sharing a frame keep the order they were written in.
  std::stable_sort(t.labels.begin(), t.labels.end(),
                   [](const FrameLabel& a, const FrameLabel& b) { return a.frame < b.frame; });
}

// Builds one placement and adds it to the timeline only at the very end, so each early return
// drops the child entirely. A fault in a single key costs just that key.
void readChild(const Json& c, size_t index, Timeline& t, const Scope& clip) {
  if (!c.is_object()) {
    clip.error("child " + std::to_string(index) + " must be an object");
    return;
  }
  Placement p;
  // Without a "depth" field, the position in the list is the depth: the third child gets 2.
  p.depth = int(index);
  // Read before the child's own scope exists, because the name becomes part of that scope's
  // prefix; a name of the wrong type is thus reported under the clip.
  readString(c, "name", p.name, clip);
  const Scope s = clip.sub(p.name.empty() ? "child " + std::to_string(index) : "child " + inQuotes(p.name));
  checkKeys(c, {"name", "symbol", "depth", "frames", "keys", "mouseEnabled", "mouseChildren", LOOK_KEYS}, s);
  if (!readString(c, "symbol", p.symbol, s) || p.symbol.empty()) {
    s.error("needs a \"symbol\": the name of the symbol or code class to place");
    return;
  }
  readInt(c, "depth", p.depth, s);
  bool flag;
  // Read through a local, so that the placement's own default stands unless the manifest gives a
  // valid value.
  if (c.contains("mouseEnabled") && readBool(c, "mouseEnabled", flag, s)) p.mouseEnabled = flag;
  if (c.contains("mouseChildren") && readBool(c, "mouseChildren", flag, s)) p.mouseChildren = flag;

  // A child without "frames" stays for the whole timeline.
  p.firstFrame = 1, p.lastFrame = t.totalFrames;
  if (auto it = c.find("frames"); it != c.end()) {
    const Json& f = *it;
    if (!f.is_array() || f.size() != 2 || !f[0].is_number_integer() || !f[1].is_number_integer()) {
      s.error("\"frames\" must be [first, last]");
      return;
    }
    p.firstFrame = f[0].get<int>(), p.lastFrame = f[1].get<int>();
    // Both ends are inclusive, so [5, 5] is a valid stay of one frame.
    if (p.firstFrame < 1 || p.lastFrame > t.totalFrames || p.firstFrame > p.lastFrame) {
      s.error("frames [" + std::to_string(p.firstFrame) + ", " + std::to_string(p.lastFrame) +
              "] must be a range inside the timeline's frames " + rangeText(1, t.totalFrames));
      return;
    }
  }

  // The look written on the child itself becomes the key at its first frame. This keeps p.keys
  // from ever being empty below, which the calls to back() rely on.
  Keyframe first;
  first.frame = p.firstFrame;
  readLook(c, first, s);
  p.keys.push_back(first);

  if (auto it = c.find("keys"); it != c.end()) {
    if (!it->is_array()) {
      s.error("\"keys\" must be a list of keyframes");
      return;
    }
    for (size_t i = 0; i < it->size(); ++i) {
      const Json& kj = (*it)[i];
      if (!kj.is_object()) {
        s.error("key " + std::to_string(i) + " must be an object");
        continue;
      }
      checkKeys(kj, {"frame", LOOK_KEYS}, s);
      // A key starts as a copy of the one before it: it names only what changes.
      Keyframe k = p.keys.back();
      // Tweening is the one look field not inherited: each key that wants it must say so. With x
      // 10 and tween true on the child, a key {"frame": 10, "x": 50} has x 50 and no tween, and a
      // following {"frame": 20, "alpha": 0} keeps x 50.
      k.tween = false;
      if (!readInt(kj, "frame", k.frame, s)) {
        s.error("key " + std::to_string(i) + " needs a \"frame\"");
        continue;
      }
      // Keeps the frames strictly rising and inside the child's stay. The comparison is with the
      // last key accepted: for frames [1, 20] and keys at 10, 8 and 15, the 8 is dropped and 15 is
      // then measured against 10.
      if (k.frame <= p.keys.back().frame || k.frame > p.lastFrame) {
        s.error("key at frame " + std::to_string(k.frame) + " must come after frame " +
                std::to_string(p.keys.back().frame) + " and lie inside the child's frames " +
                rangeText(p.firstFrame, p.lastFrame));
        continue;
      }
      readLook(kj, k, s);
      p.keys.push_back(k);
    }
  }
  t.placements.push_back(std::move(p));
}

// The frame count is settled first, because stops, labels and children are all checked against it.
void readClip(const Json& o, ArtSymbol& sym, const Scope& s) {
  checkKeys(o, {"kind", "frames", "labels", "children", "stops"}, s);
  auto t = std::make_shared<Timeline>();
  if (readInt(o, "frames", t->totalFrames, s) && t->totalFrames < 1) {
    s.error("\"frames\" must be at least 1");
    // Brought back to 1 so that the later range checks still have a valid frame to work with.
    t->totalFrames = 1;
  }
  if (auto it = o.find("stops"); it != o.end()) {
    // Comparing a JSON value with a string is false for other types, so a number or object here
    // reaches the error below. On a timeline of 3 frames, "all" gives stops 1, 2 and 3.
    if (*it == "all") {
      for (int f = 1; f <= t->totalFrames; ++f) t->stops.push_back(f);
    } else if (!it->is_array()) {
      s.error("\"stops\" must be a list of frames or \"all\"");
    } else {
      for (const Json& f : *it) {
        if (!f.is_number_integer() || f.get<int>() < 1 || f.get<int>() > t->totalFrames)
          s.error("\"stops\" holds " + f.dump() + ", not a frame in " + rangeText(1, t->totalFrames));
        else
          t->stops.push_back(f.get<int>());
      }
    }
  }
  if (auto it = o.find("labels"); it != o.end()) readLabels(*it, *t, s);
  if (auto it = o.find("children"); it != o.end()) {
    if (!it->is_array())
      s.error("\"children\" must be a list");
    else
      for (size_t i = 0; i < it->size(); ++i) readChild((*it)[i], i, *t, s);
  }
  // The symbol holds the timeline as const, so filling it in has to be finished by now. It is
  // handed over even when parts of it were reported as wrong.
  sym.timeline = std::move(t);
}

void readPicture(const Json& o, ArtSymbol& sym, const Scope& s) {
  checkKeys(o, {"kind", "file", "id", "registration"}, s);
  if (!readString(o, "file", sym.file, s) || sym.file.empty()) {
    s.error("needs a \"file\": an SVG file relative to the art folder");
  } else if (!ManifestReader::isSafePath(sym.file)) {
    s.error("picture file " + inQuotes(sym.file) + " must be relative to the art folder and must not contain \"..\"");
    // An empty file marks a picture whose path was already reported; the later picture checks skip
    // such a symbol, and the refused path is not looked up.
    sym.file.clear();
  }
  readString(o, "id", sym.elementId, s);
  // Accepts the id in the form of an SVG reference too: "#hat" and "hat" both give "hat".
  if (!sym.elementId.empty() && sym.elementId[0] == '#') sym.elementId.erase(0, 1);
  // "center" sets only a flag, because the box is unknown until the SVG is measured. Without this
  // field the point keeps its default.
  if (auto it = o.find("registration"); it != o.end()) {
    const Json& r = *it;
    if (r.is_string() && r.get<std::string>() == "center")
      sym.registrationAtCenter = true;
    else if (r.is_array() && r.size() == 2 && r[0].is_number() && r[1].is_number())
      sym.registration = {r[0].get<double>(), r[1].get<double>()};
    else
      s.error("\"registration\" must be [x, y] or \"center\"");
  }
}

// Fields left out keep the defaults of ArtSymbol, TextStyle and TextBox. An "align" or "autoSize"
// word that is not known is reported and leaves its default too.
void readText(const Json& o, ArtSymbol& sym, const Scope& s) {
  checkKeys(o,
            {"kind", "text", "width", "height", "font", "size", "color", "bold", "italic", "align", "leading",
             "letterSpacing", "wordWrap", "multiline", "autoSize", "selectable", "mouseEnabled"},
            s);
  readString(o, "text", sym.text, s);
  readNumber(o, "width", sym.box.width, s);
  readNumber(o, "height", sym.box.height, s);
  readString(o, "font", sym.style.font, s);
  if (readNumber(o, "size", sym.style.size, s) && sym.style.size <= 0) s.error("\"size\" must be above 0");
  readColor(o, "color", sym.style.color, s);
  readBool(o, "bold", sym.style.bold, s);
  readBool(o, "italic", sym.style.italic, s);
  readNumber(o, "leading", sym.style.leading, s);
  readNumber(o, "letterSpacing", sym.style.letterSpacing, s);
  readBool(o, "wordWrap", sym.box.wordWrap, s);
  readBool(o, "multiline", sym.box.multiline, s);
  readBool(o, "selectable", sym.selectable, s);
  readBool(o, "mouseEnabled", sym.mouseEnabled, s);
  std::string align;
  if (readString(o, "align", align, s)) {
    if (align == "left")
      sym.style.align = TextStyle::Left;
    else if (align == "center")
      sym.style.align = TextStyle::Center;
    else if (align == "right")
      sym.style.align = TextStyle::Right;
    else
      s.error("\"align\" must be \"left\", \"center\" or \"right\"");
  }
  std::string autoSize;
  if (readString(o, "autoSize", autoSize, s)) {
    if (autoSize == "none")
      sym.autoSize = TextField::AutoSize::None;
    else if (autoSize == "left")
      sym.autoSize = TextField::AutoSize::Left;
    else if (autoSize == "center")
      sym.autoSize = TextField::AutoSize::Center;
    else if (autoSize == "right")
      sym.autoSize = TextField::AutoSize::Right;
    else
      s.error("\"autoSize\" must be \"none\", \"left\", \"center\" or \"right\"");
  }
}

// The manifest's JSON object, or nothing (with the reason reported) when the file cannot be
// read, is not JSON, or holds something other than one object.
std::optional<Json> loadManifest(const std::filesystem::path& path, const Scope& s) {
  if (std::string why = whyNotAPlainFile(path); !why.empty()) {
    s.error("cannot be read: " + why);
    return std::nullopt;
  }
  // Binary mode hands the parser the bytes unchanged on every platform.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    s.error("cannot open " + path.string());
    return std::nullopt;
  }
  Json doc;
  try {
    // The third argument lets the parser throw on bad input, so the message can carry its reason
    // and position; the last lets manifests contain comments.
    doc = Json::parse(in, nullptr, true, /*ignore_comments=*/true);
  } catch (const Json::exception& e) {
    s.error(std::string("is not valid JSON: ") + e.what());
    return std::nullopt;
  }
  if (!doc.is_object()) {
    s.error("must hold one object with \"include\", \"symbols\" and \"codeClasses\"");
    return std::nullopt;
  }
  return doc;
}

// emplace keeps the first entry, so a class named by several manifests stays credited to the one
// read first, and the repeat is no error.
void readCodeClasses(const Json& names, const std::string& file, std::map<std::string, std::string>& into,
                     const Scope& s) {
  if (!names.is_array()) {
    s.error("\"codeClasses\" must be a list of class names");
    return;
  }
  for (const Json& name : names) {
    if (name.is_string() && !name.get<std::string>().empty())
      into.emplace(name.get<std::string>(), file);
    else
      s.error("\"codeClasses\" must hold class names (strings)");
  }
}

// One symbol's definition, by its kind; nothing (with the reason reported) for a definition
// without a known kind.
std::optional<ArtSymbol> readSymbol(const std::string& name, const std::string& file, const Json& def, const Scope& s) {
  // Only a definition that is no object or lacks a known kind yields nothing. Faults inside the
  // fields are reported, yet the symbol is still returned with whatever could be read.
  std::string kind;
  if (!def.is_object() || !readString(def, "kind", kind, s)) {
    s.error("needs a \"kind\": \"clip\", \"picture\" or \"text\"");
    return std::nullopt;
  }
  ArtSymbol sym;
  sym.name = name;
  sym.manifest = file;
  if (kind == "clip") {
    sym.kind = ArtSymbol::Kind::Clip;
    readClip(def, sym, s);
  } else if (kind == "picture") {
    sym.kind = ArtSymbol::Kind::Picture;
    readPicture(def, sym, s);
  } else if (kind == "text") {
    sym.kind = ArtSymbol::Kind::Text;
    readText(def, sym, s);
  } else {
    s.error("kind " + inQuotes(kind) + " is not one of \"clip\", \"picture\", \"text\"");
    return std::nullopt;
  }
  return sym;
}

void readSymbols(const Json& symbols, const std::string& file, std::map<std::string, std::string>& definedIn,
                 std::vector<ArtSymbol>& into, const Scope& s) {
  if (!symbols.is_object()) {
    s.error("\"symbols\" must be an object from symbol names to symbols");
    return;
  }
  for (auto it = symbols.begin(); it != symbols.end(); ++it) {
    const std::string& name = it.key();
    const Scope ss = s.sub("symbol " + inQuotes(name));
    if (name.empty()) {
      s.error("a symbol needs a name");
      continue;
    }
    // The map spans all manifests, so the first definition read wins and later ones are reported
    // with the manifest that holds it.
    if (auto d = definedIn.find(name); d != definedIn.end()) {
      ss.error("is already defined in " + d->second);
      continue;
    }
    // Recorded before the definition is read, so that a symbol failing below still counts as
    // defined; isDefined depends on this order.
    definedIn.emplace(name, file);
    if (std::optional<ArtSymbol> sym = readSymbol(name, file, it.value(), ss)) into.push_back(std::move(*sym));
  }
}

// Whether an entry of "include" names a manifest to read now (into path); otherwise says why not.
bool includable(const Json& inc, const FileOverlay& root, const std::set<std::string>& visited, const Scope& s,
                std::string& path) {
  // Path holds a usable name only when this returns true. The checks go from text to disk: the
  // file is looked for only once the path is known to stay relative and to be new.
  if (!inc.is_string()) {
    s.error("\"include\" must hold manifest paths (strings)");
    return false;
  }
  path = inc.get<std::string>();
  if (!ManifestReader::isSafePath(path))
    s.error("include " + inQuotes(path) + " must be relative to the art folder and must not contain \"..\"");
  else if (visited.count(normalName(path)))
    s.error("include " + inQuotes(path) + " is included more than once");
  else if (std::error_code ec; !std::filesystem::is_regular_file(root.find(path), ec))
    s.error("include " + inQuotes(path) + " not found in " + root.base.string());
  else
    return true;
  return false;
}

}  // namespace

ManifestReader::ManifestReader(FileOverlay root) : root_(std::move(root)) {}

// A test of the text alone. "ui/hud.json" passes; "a/../b.json" fails although it would end up
// inside the root, while a name such as "..hud.json" passes because whole path parts are compared.
// has_root_path also catches Windows forms like "C:x" that are not absolute.
bool ManifestReader::isSafePath(const std::string& path) {
  std::filesystem::path p(path);
  if (p.empty() || p.is_absolute() || p.has_root_path()) return false;
  for (const auto& part : p)
    if (part == "..") return false;
  return true;
}

void ManifestReader::read(const std::string& file) {
  const Scope s(errors_, file);
  if (!isSafePath(file)) {
    s.error("a manifest path must be relative to the art folder and must not contain \"..\"");
    return;
  }
  // Marked before loading, so a manifest that includes itself, directly or through others, is
  // reported instead of recursing without end. The set is not cleared between calls, so reading
  // the same file twice on one reader is an error too.
  if (!visited_.insert(normalName(file)).second) {
    s.error("is included more than once");
    return;
  }
  std::optional<Json> doc = loadManifest(root_.find(file), s);
  if (!doc) return;
  checkKeys(*doc, {"include", "symbols", "codeClasses"}, s);
  // This manifest's own classes and symbols are taken before its includes, so its definition wins
  // when an included manifest repeats a symbol name.
  if (auto it = doc->find("codeClasses"); it != doc->end()) readCodeClasses(*it, file, codeClasses_, s);
  if (auto it = doc->find("symbols"); it != doc->end()) readSymbols(*it, file, definedIn_, symbols_, s);
  auto includes = doc->find("include");
  if (includes == doc->end()) return;
  if (!includes->is_array()) {
    s.error("\"include\" must be a list of manifest paths");
    return;
  }
  // Depth first: a manifest read here counts as visited for the includes after it.
  for (const Json& inc : *includes)
    if (std::string path; includable(inc, root_, visited_, s, path)) read(path);
}

}  // namespace engine
