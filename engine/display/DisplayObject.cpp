#include "engine/display/DisplayObject.h"

#include <cxxabi.h>

#include <cmath>
#include <cstdlib>
#include <typeinfo>
#include <unordered_set>

#include "engine/Context.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/HitTest.h"
#include "engine/display/Stage.h"
#include "engine/events/Broadcaster.h"

namespace engine {

namespace {
constexpr double kPi = 3.14159265358979323846;

// fmod keeps the sign, so the remainder lies between -360 and 360 and one correction is enough:
// 270 becomes -90, and -450 becomes -90. Both 180 and -180 stay as they are.
double normaliseDegrees(double d) {
  d = std::fmod(d, 360.0);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return d;
}

// The bounds of obj and its visible descendants in the coordinates given by toSpace, a
// transform from obj's own coordinates.
Rectangle boundsThrough(const DisplayObject& obj, const Matrix& toSpace, bool withStrokes) {
  Rectangle own = obj.contentBounds(withStrokes);
  Rectangle r = toSpace.transformRect(own);
  // Tracks whether r holds a real box yet; until then the first child's box replaces r instead of
  // being joined to it.
  bool have = !own.isEmpty();
  if (auto* c = obj.asContainer()) {
    for (auto& ch : c->children()) {
      // A mask is not drawn itself, so its extent does not count.
      if (ch->isMask()) continue;
      Rectangle cr = boundsThrough(*ch, ch->matrix().concat(toSpace), withStrokes);
      if (cr.width <= 0 && cr.height <= 0) continue;
      r = have ? r.united(cr) : cr;
      have = true;
    }
  }
  // With nothing to measure, the answer is a zero-sized box where this object's origin lands, so
  // the position is still useful.
  if (!have) {
    Point o = toSpace.transformPoint({0, 0});
    return {o.x, o.y, 0, 0};
  }
  return r;
}
}  // namespace

namespace {
size_t objectsAlive = 0;
bool trackingObjects = false;
// The objects made while tracking was on and still alive; an object leaves it when it dies,
// whether or not tracking is still on. Never destroyed, so that objects that die at exit (held by
// statics) still find it.
std::unordered_set<const DisplayObject*>& trackedObjects() {
  static auto* objects = new std::unordered_set<const DisplayObject*>();  // NOLINT(cppcoreguidelines-owning-memory)
  return *objects;
}

std::string className(const DisplayObject& obj) {
  const char* mangled = typeid(obj).name();
  int status = 0;
  char* readable = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string name = status == 0 && readable ? readable : mangled;
  std::free(readable);  // NOLINT(cppcoreguidelines-no-malloc): __cxa_demangle's buffer is malloc's
  return name;
}
}  // namespace

DisplayObject::DisplayObject() {
  objectsAlive++;
  if (trackingObjects) trackedObjects().insert(this);
}

DisplayObject::~DisplayObject() {
  objectsAlive--;
  if (!trackedObjects().empty()) trackedObjects().erase(this);
  if (mask_) mask_->maskedCount_--;
  if (auto b = enterFrameVia_.lock()) b->unsubscribe(this);
  if (auto b = exitFrameVia_.lock()) b->unsubscribe(this);
}

size_t DisplayObject::liveObjects() { return objectsAlive; }

void DisplayObject::trackLiveObjects(bool on) { trackingObjects = on; }

std::map<std::string, size_t> DisplayObject::liveObjectsByKind() {
  std::map<std::string, size_t> kinds;
  for (const DisplayObject* obj : trackedObjects()) kinds[className(*obj) + " \"" + obj->name() + "\""]++;
  return kinds;
}

// An object that already has a living context stops the walk here, and its children are not
// visited. context_ must be set before followFrames(), which looks the engine up through
// context(). Listeners added earlier are subscribed now because followFrames() could not do it
// without an engine.
void DisplayObject::adoptContext(Context* context) {
  if (!context || !context_.expired()) return;
  context_ = context->weak();
  if (hasEventListener(Event::ENTER_FRAME)) followFrames(Event::ENTER_FRAME, true);
  if (hasEventListener(Event::EXIT_FRAME)) followFrames(Event::EXIT_FRAME, true);
  contextAdopted();
  if (auto* c = asContainer())
    for (auto& child : c->children()) child->adoptContext(context);
}

// For changes in how the parent shows this object. Its own counters stay put, so a rendered copy
// of its content is not marked stale by a mere move.
void DisplayObject::invalidateParent() {
  if (parent_) parent_->childrenChanged();
}

void DisplayObject::invalidate() {
  ownVersion_++;
  childrenChanged();
}

void DisplayObject::childrenChanged() {
  // The loop starts at this object, so its own contentVersion_ rises too, then that of every
  // ancestor.
  for (DisplayObject* p = this; p; p = p->parent_) p->contentVersion_++;
  // A mask's change is a change of what its masked objects draw; they are rare, so let the
  // renderer compare mask versions instead of tracking them here.
}

void DisplayObject::setX(double v) {
  if (v == x_) return;
  x_ = v;
  invalidateParent();
}
void DisplayObject::setY(double v) {
  if (v == y_) return;
  y_ = v;
  invalidateParent();
}
void DisplayObject::setRotation(double degrees) {
  // Normalised before the comparison, so setting 360 on an unturned object counts as no change.
  degrees = normaliseDegrees(degrees);
  if (degrees == rotation_) return;
  rotation_ = degrees;
  invalidateParent();
}
void DisplayObject::setScaleX(double v) {
  if (v == scaleX_) return;
  scaleX_ = v;
  invalidateParent();
}
void DisplayObject::setScaleY(double v) {
  if (v == scaleY_) return;
  scaleY_ = v;
  invalidateParent();
}

double DisplayObject::width() const { return getBounds(parent_).width; }
double DisplayObject::height() const { return getBounds(parent_).height; }

void DisplayObject::setWidth(double v) {
  // Measured in the object's own space, where its scale and turn play no part: with content 50
  // wide, setting 100 gives a scale of 2, or -2 if it was mirrored. Empty content has no width to
  // scale and would mean dividing by zero.
  Rectangle own = getBounds(this);
  if (own.width <= 0) return;
  // The scale is set so that the unturned width matches, its sign kept.
  setScaleX(v / own.width * (scaleX_ < 0 ? -1 : 1));
}
void DisplayObject::setHeight(double v) {
  Rectangle own = getBounds(this);
  if (own.height <= 0) return;
  setScaleY(v / own.height * (scaleY_ < 0 ? -1 : 1));
}

void DisplayObject::setAlpha(double v) {
  if (v == alpha_) return;
  alpha_ = v;
  invalidateParent();
}
void DisplayObject::setVisible(bool v) {
  if (v == visible_) return;
  visible_ = v;
  invalidateParent();
}
void DisplayObject::setColorTransform(const ColorTransform& ct) {
  if (ct == colorTransform_) return;
  colorTransform_ = ct;
  invalidate();
}
void DisplayObject::setFilters(std::vector<Filter> filters) {
  // Writing the same list again (as a screen's update does for every control) changes nothing
  // that shows, so cached layers stay.
  if (filters == filters_) return;
  filters_ = std::move(filters);
  invalidate();
}
void DisplayObject::setBlendMode(BlendMode m) {
  if (m == blendMode_) return;
  blendMode_ = m;
  invalidate();
}
void DisplayObject::setMask(std::shared_ptr<DisplayObject> mask) {
  if (mask == mask_) return;
  // One mask may serve several objects, so it counts its users. The old one is released while
  // mask_ still keeps it alive.
  if (mask_) mask_->maskedCount_--;
  mask_ = std::move(mask);
  if (mask_) mask_->maskedCount_++;
  invalidate();
}
void DisplayObject::setCacheAsBitmap(bool v) {
  if (v == cacheAsBitmap_) return;
  cacheAsBitmap_ = v;
  invalidate();
}

Matrix DisplayObject::matrix() const {
  if (rotation_ == 0) return {scaleX_, 0, 0, scaleY_, x_, y_};  // most objects: no turn to work out
  double r = rotation_ * kPi / 180.0;
  double cs = std::cos(r), sn = std::sin(r);
  // A quarter turn is exact, so that pictures in a turned container are copied, not resampled.
  if (std::fmod(rotation_, 90.0) == 0) cs = std::round(cs), sn = std::round(sn);
  // The scale is applied before the turn. With rotation 90 and scaleX 2, a is 0 and b is 2, so the
  // point (1, 0) lands at (0, 2) from the object's position.
  return {cs * scaleX_, sn * scaleX_, -sn * scaleY_, cs * scaleY_, x_, y_};
}

void DisplayObject::setMatrix(const Matrix& m) {
  x_ = m.tx;
  y_ = m.ty;
  // The scales are the lengths of the transformed axes, so they come out positive, and a mirror is
  // recognised by the negative determinant and put on scaleY. A matrix with a = -1 and d = 1
  // becomes rotation 180 with scaleY -1, which matrix() turns back into the same values. Skew
  // cannot be stored and is dropped.
  scaleX_ = std::sqrt(m.a * m.a + m.b * m.b);
  scaleY_ = std::sqrt(m.c * m.c + m.d * m.d);
  if (m.a * m.d - m.b * m.c < 0) scaleY_ = -scaleY_;
  rotation_ = normaliseDegrees(std::atan2(m.b, m.a) * 180.0 / kPi);
  invalidateParent();
}

Matrix DisplayObject::concatenatedMatrix() const {
  Matrix m = matrix();
  // m.concat(p) applies m first, so the walk goes from the innermost transform outwards.
  for (const DisplayObject* p = parent_; p; p = p->parent_) m = m.concat(p->matrix());
  return m;
}

Stage* DisplayObject::stage() const {
  const DisplayObject* top = this;
  while (top->parent_) top = top->parent_;
  return top->isStage() ? static_cast<Stage*>(const_cast<DisplayObject*>(top)) : nullptr;
}

DisplayObject* DisplayObject::root() {
  DisplayObject* top = this;
  while (top->parent_) top = top->parent_;
  return top;
}

Rectangle DisplayObject::getBounds(const DisplayObject* targetSpace) const {
  Matrix toSpace = targetSpace ? concatenatedMatrix().concat(targetSpace->concatenatedMatrix().inverted()) : Matrix{};
  if (targetSpace == this) toSpace = Matrix{};
  return boundsThrough(*this, toSpace, true);
}

Rectangle DisplayObject::getRect(const DisplayObject* targetSpace) const {
  Matrix toSpace = targetSpace ? concatenatedMatrix().concat(targetSpace->concatenatedMatrix().inverted()) : Matrix{};
  if (targetSpace == this) toSpace = Matrix{};
  return boundsThrough(*this, toSpace, false);
}

Point DisplayObject::localToGlobal(Point p) const { return concatenatedMatrix().transformPoint(p); }
Point DisplayObject::globalToLocal(Point p) const { return concatenatedMatrix().inverted().transformPoint(p); }

// Compares upright boxes in root coordinates, so two turned shapes can hit by their boxes without
// their pixels touching.
bool DisplayObject::hitTestObject(const DisplayObject& other) const {
  Rectangle a = boundsThrough(*this, concatenatedMatrix(), true);
  Rectangle b = boundsThrough(other, other.concatenatedMatrix(), true);
  return a.intersects(b);
}

bool DisplayObject::hitTestPoint(double stageX, double stageY, bool shapeFlag) const {
  Rectangle b = boundsThrough(*this, concatenatedMatrix(), true);
  if (!b.contains(stageX, stageY)) return false;
  if (!shapeFlag) return true;
  return hitTestPixel(*this, concatenatedMatrix(), {stageX, stageY});
}

EventDispatcher* DisplayObject::dispatchParent() const { return parent_; }

void DisplayObject::listenersChanged(const std::string& type, bool hasListeners) {
  if (type == Event::ENTER_FRAME || type == Event::EXIT_FRAME) followFrames(type, hasListeners);
}

void DisplayObject::followFrames(const std::string& type, bool listening) {
  bool enter = type == Event::ENTER_FRAME;
  std::weak_ptr<Broadcaster>& via = enter ? enterFrameVia_ : exitFrameVia_;
  if (!listening) {
    // Leaving the broadcast may drop the last owner of this object: touch nothing after it.
    auto b = via.lock();
    // Cleared before unsubscribe(), since this object may be gone once that call returns; b is a
    // local copy for the same reason.
    via.reset();
    if (b) b->unsubscribe(this);
    return;
  }
  Context* ctx = context();
  if (!ctx) return;  // starts when the object comes to belong to an engine
  Broadcaster& b = enter ? ctx->enterFrameBroadcast() : ctx->exitFrameBroadcast();
  b.subscribe(this);
  // Remembered weakly, so the destructor can unsubscribe without this object keeping the
  // broadcaster alive.
  via = b.weak();
}

}  // namespace engine
