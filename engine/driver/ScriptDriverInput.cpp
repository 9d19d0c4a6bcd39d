// The script driver's input lines: pointer commands and gestures, keys, the view's scale.
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/Engine.h"
#include "engine/display/Stage.h"
#include "engine/driver/ScriptDriver.h"
#include "engine/driver/ScriptNumbers.h"

namespace engine {

namespace {
// Worded to fit into the usage messages of the pointer commands and gestures, so all of them
// describe a target alike.
constexpr const char* kTargetForms = "a point \"X Y\" or a PATH, either may end in \"+ DX DY\"";
}  // namespace

std::optional<Point> ScriptDriver::target(const Line& line, const std::string& command, const std::string& usage,
                                          size_t& at, int* status) {
  // Moves at past the words it used: "240 400 + 0 -20" moves it by 5. drag calls this twice in a
  // row for that reason, and callers compare at with the number of words to find what is left
  // over.
  const auto& args = line.args;
  auto fail = [&](const std::string& message) -> std::optional<Point> {
    *status = broken(line, message);
    return std::nullopt;
  };
  if (at >= args.size()) return fail(usage);
  Point p;
  // A number with another word after it is taken as X, and that word must then be Y. A number that
  // is the last word is read as a PATH instead.
  if (auto x = parseScriptNumber(args[at]); x && at + 1 < args.size()) {
    auto y = parseScriptNumber(args[at + 1]);
    if (!y) return fail(command + " at a point needs two numbers, as in \"" + command + " 240 400\"");
    p = {*x, *y};
    at += 2;
  } else {
    // A colon sets off a property, as in w1.d:x, and a pointer goes to an object, not to a value.
    if (args[at].find(':') != std::string::npos)
      return fail(command + " goes to an object: write its PATH without a property, as in \"" + command + " w1.d\"");
    std::string error;
    auto path = ScriptPath::parse(args[at], &error);
    if (!path) return fail(error);
    auto object = resolvePath(*path, context());
    if (!object) return fail("no object at \"" + args[at] + "\" to " + command + " on");
    // Worked out once, from where the object is now; if it moves later in the gesture, the point
    // does not follow.
    p = pointFor(*object);
    at++;
  }
  if (at < args.size() && args[at] == "+") {
    // The index is checked before each word is read, so an offset cut short gives the message
    // below. With w1.d at (100, 50), "+ 0 -20" gives (100, 30).
    auto dx = at + 1 < args.size() ? parseScriptNumber(args[at + 1]) : std::nullopt;
    auto dy = at + 2 < args.size() ? parseScriptNumber(args[at + 2]) : std::nullopt;
    if (!dx || !dy)
      return fail("an offset is \"+ DX DY\", two numbers of stage pixels, as in \"" + command + " w1.d + 0 -20\"");
    p = {p.x + *dx, p.y + *dy};
    at += 3;
  }
  return p;
}

int ScriptDriver::pointer(const Line& line, const std::string& command) {
  const std::string usage =
      command + " needs " + kTargetForms + ", as in \"" + command + " 240 400\" or \"" + command + " w1.d + 0 -20\"";
  int status = kPassed;
  size_t at = 0;
  auto p = target(line, command, usage, at, &status);
  if (!p) return status;
  // Words left after the target are refused, so a mistyped offset is not silently passed over.
  if (at != line.args.size()) return broken(line, usage);
  // click matches this test and the next, so its down and up come at the same point with no frame
  // between them.
  if (command == "down" || command == "click") input_.pointerDown(*p);
  if (command == "up" || command == "click") input_.pointerUp(*p);
  if (command == "move") input_.pointerMove(*p);
  return kPassed;
}

int ScriptDriver::drag(const Line& line) {
  const std::string usage = "drag needs FROM and TO (each " + std::string(kTargetForms) +
                            ") and how many frames it takes (" + std::to_string(kDragFrames) +
                            " unless given), as in \"drag tool_obj spot + 0 -10 20\"";
  int status = kPassed;
  size_t at = 0;
  auto from = target(line, "drag", usage, at, &status);
  if (!from) return status;
  // Both ends are found before the press, so a bad TO leaves nothing pressed and a TO that shifts
  // during the drag keeps its first place.
  auto to = target(line, "drag", usage, at, &status);
  if (!to) return status;
  std::optional<long long> frames = kDragFrames;
  if (at + 1 == line.args.size()) frames = parseScriptCount(line.args[at], 1000000);
  // At least one frame is needed, because the move to TO is made inside the loop.
  if (at + 1 < line.args.size() || !frames || *frames < 1) return broken(line, usage);
  input_.pointerDown(*from);
  for (long long k = 1; k <= *frames; k++) {
    // The frame runs before the move, so the press is seen for a frame at FROM, and the up follows
    // the last move with no frame between.
    engine_.runFrames(1);
    double f = static_cast<double>(k) / static_cast<double>(*frames);
    // From x 0 to 100 in 4 frames the moves go to 25, 50, 75 and 100. The last takes TO itself, so
    // rounding cannot put it beside the point of the up.
    input_.pointerMove(k == *frames ? *to : Point{from->x + (to->x - from->x) * f, from->y + (to->y - from->y) * f});
  }
  input_.pointerUp(*to);
  return kPassed;
}

int ScriptDriver::rub(const Line& line) {
  const std::string usage = "rub needs a TARGET (" + std::string(kTargetForms) + "), then how many frames (" +
                            std::to_string(kRubFrames) + " unless given) and the circle's radius (" +
                            std::to_string(static_cast<int>(kRubRadius)) + " unless given), as in \"rub spot 90 8\"";
  int status = kPassed;
  size_t at = 0;
  auto centre = target(line, "rub", usage, at, &status);
  if (!centre) return status;
  const auto& args = line.args;
  std::optional<long long> frames = kRubFrames;
  std::optional<double> radius = kRubRadius;
  // The optional words go by place, frames before radius: in "rub spot 90 8" at is 1 here, so 90
  // is the frames and 8 the radius. A radius cannot be given alone.
  if (at < args.size()) frames = parseScriptCount(args[at], 1000000);
  if (at + 1 < args.size()) radius = parseScriptNumber(args[at + 1]);
  if (at + 2 < args.size() || !frames || !radius || *radius < 0) return broken(line, usage);
  for (long long k = 0; k < *frames; k++) {
    // Twelve steps of 30 degrees. The remainder brings each turn back to exactly the same points,
    // and the usual 60 frames make five turns. Step 3 lies one radius from the centre along y.
    double angle = 2 * std::numbers::pi * static_cast<double>(k % kRubSteps) / kRubSteps;
    // The move comes before its frame, the other way round from drag, so the frame already sees
    // the pointer at the new point.
    input_.pointerMove({centre->x + *radius * std::cos(angle), centre->y + *radius * std::sin(angle)});
    engine_.runFrames(1);
  }
  return kPassed;
}

int ScriptDriver::hold(const Line& line) {
  const std::string usage =
      "hold needs a TARGET (" + std::string(kTargetForms) + ") and how many frames to hold it, as in \"hold btn 30\"";
  int status = kPassed;
  size_t at = 0;
  auto p = target(line, "hold", usage, at, &status);
  if (!p) return status;
  // The count has no default here; without it the usage message is given. With 0 frames a hold is
  // the same as a click.
  auto frames = at + 1 == line.args.size() ? parseScriptCount(line.args[at], kMaxFrames) : std::nullopt;
  if (!frames) return broken(line, usage);
  input_.pointerDown(*p);
  engine_.runFrames(static_cast<int>(*frames));
  input_.pointerUp(*p);
  return kPassed;
}

namespace {

// Whether a press could ever reach target: it is on stage, shown, no mask, and no ancestor
// keeps presses from its children.
bool pressable(const DisplayObject& target, const Stage& stage) {
  if (target.stage() != &stage || !target.visible() || target.isMask()) return false;
  // The walk ends below the stage, so the stage's own settings are not looked at.
  for (DisplayObjectContainer* a = target.parent(); a && a != &stage; a = a->parent())
    if (!a->visible() || a->isMask() || !a->mouseChildren()) return false;
  return true;
}

// The object and its ancestors up to the stage, the stage's child first.
std::vector<const DisplayObject*> chainFromStage(const DisplayObject& o) {
  std::vector<const DisplayObject*> chain;
  // An object without a parent is left out, so the stage is not in the chain, and the stage's own
  // chain is empty.
  for (const DisplayObject* p = &o; p && p->parent(); p = p->parent()) chain.insert(chain.begin(), p);
  return chain;
}

// Whether a lies wholly above b in the order presses look (topmost first): neither holds the
// other, and a's branch comes after b's where they part.
bool liesAbove(const DisplayObject& a, const DisplayObject& b) {
  auto ca = chainFromStage(a), cb = chainFromStage(b);
  size_t i = 0;
  while (i < ca.size() && i < cb.size() && ca[i] == cb[i]) i++;
  // One chain ran out: the two are the same object, or one holds the other, and neither lies
  // above.
  if (i == ca.size() || i == cb.size()) return false;
  const DisplayObjectContainer* parent = ca[i]->parent();
  // At the first difference both are children of one parent, the stage itself when i is 0, and the
  // higher index is drawn later and so lies on top.
  return parent->getChildIndex(ca[i]) > parent->getChildIndex(cb[i]);
}

}  // namespace

Point ScriptDriver::pointFor(DisplayObject& target) {
  Stage& stage = engine_.stage();
  Rectangle b = target.getBounds(&stage);
  // Walks up from the object hit, so a press on a child of target counts as reaching it; null
  // gives false.
  auto inTarget = [&](DisplayObject* o) {
    for (; o; o = o->parent())
      if (o == &target) return true;
    return false;
  };
  Point centre{b.x + b.width / 2, b.y + b.height / 2};
  // Spares the search over the raster when no point could succeed.
  if (!pressable(target, stage)) return centre;
  if (inTarget(stage.hitTarget(centre.x, centre.y))) return centre;
  // A point reaches target only where target itself would take a press, and not where
  // something above it that took one elsewhere takes it too: both are tests of one branch, so
  // the whole stage is asked only at the points left.
  std::vector<DisplayObject*> above;
  auto coveredAt = [&](Point p) {
    for (DisplayObject* o : above)
      if (stage.takerWithin(*o, p.x, p.y)) return true;
    return false;
  };
  // Only points on the stage can be touched; each raster point is the middle of a 2x2 cell.
  Rectangle area = b.intersection({0, 0, stage.stageWidth(), stage.stageHeight()});
  // An area 10 wide is tried at 1, 3, 5, 7 and 9 from its left edge. One only 1 wide is tried
  // once, at its middle, where a fixed step of 1 would miss it. An empty area gives no points.
  double dx = std::min(1.0, area.width / 2), dy = std::min(1.0, area.height / 2);
  for (double y = area.y + dy; y < area.bottom(); y += 2)
    for (double x = area.x + dx; x < area.right(); x += 2) {
      if (!stage.takerWithin(target, x, y) || coveredAt({x, y})) continue;
      // The answer for the whole stage decides; the tests before it only rule points out at less
      // cost.
      DisplayObject* hit = stage.hitTarget(x, y);
      if (inTarget(hit)) return {x, y};
      // An object above that took one point is likely to cover its neighbours too, so it is
      // remembered. The limit of 16 bounds only the list: a cover left out costs more whole-stage
      // queries but does not change the point found.
      if (hit != &stage && liesAbove(*hit, target) && above.size() < 16) above.push_back(hit);
    }
  return centre;
}

int ScriptDriver::key(const Line& line, const std::string& command) {
  // The upper limit is the largest 32-bit value, so the casts below keep the code as written.
  auto code = line.args.size() == 1 ? parseScriptCount(line.args[0], 0xFFFFFFFFLL) : std::nullopt;
  if (!code) return broken(line, command + " needs a key code, as in \"" + command + " 37\" (left arrow)");
  if (command == "keydown" || command == "key") input_.keyDown(static_cast<unsigned>(*code));
  if (command == "keyup" || command == "key") input_.keyUp(static_cast<unsigned>(*code));
  return kPassed;
}

int ScriptDriver::view(const Line& line) {
  auto scale = line.args.size() == 1 ? parseScriptNumber(line.args[0]) : std::nullopt;
  // Written as not above 0 so that a NaN fails too. For the example in the message, 450 pixels
  // across 480 stage units give 0.9375.
  if (!scale || !(*scale > 0) || *scale > 64)
    return broken(line,
                  "view needs the display's device pixels per stage unit, above 0 and up to 64, as in "
                  "\"view 0.9375\" (a 450 x 750 window)");
  input_.setViewScale(*scale);
  return kPassed;
}

}  // namespace engine
