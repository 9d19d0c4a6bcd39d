#include "engine/display/MovieClip.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Context.h"
#include "engine/events/ErrorReporter.h"

namespace engine {

namespace {
std::shared_ptr<const Timeline> emptyTimeline() {
  static auto t = std::make_shared<const Timeline>();
  return t;
}
}  // namespace

MovieClip::MovieClip() : MovieClip(emptyTimeline()) {}

MovieClip::MovieClip(Context& context, std::shared_ptr<const Timeline> timeline)
    : MovieClip(std::move(timeline), &context) {}

MovieClip::MovieClip(std::shared_ptr<const Timeline> timeline, Context* context)
    : timeline_(timeline ? std::move(timeline) : emptyTimeline()) {
  active_.assign(timeline_->placements.size(), false);
  instances_.resize(timeline_->placements.size());
  adoptContext(context);
  updateTimelineChildren();
  pendingScript_ = true;  // frame 1's script runs in the first frame-script phase on stage
  if (timeline_->stopsAt(1)) playing_ = false;
}

std::optional<std::string> MovieClip::currentLabel() const {
  std::optional<std::string> best;
  int bestFrame = 0;
  for (const auto& l : timeline_->labels)
    if (l.frame <= current_ && l.frame >= bestFrame) best = l.name, bestFrame = l.frame;
  return best;
}

std::optional<std::string> MovieClip::currentFrameLabel() const {
  std::optional<std::string> r;
  for (const auto& l : timeline_->labels)
    if (l.frame == current_) r = l.name;
  return r;
}

int MovieClip::frameOfLabel(const std::string& label) const {
  for (const auto& l : timeline_->labels)
    if (l.name == label) return l.frame;
  throw std::invalid_argument("frame label \"" + label + "\" not found in clip \"" + name() + "\"");
}

void MovieClip::gotoAndPlay(int frame) { goTo(frame, true); }
void MovieClip::gotoAndPlay(const std::string& label) { goTo(frameOfLabel(label), true); }
void MovieClip::gotoAndStop(int frame) { goTo(frame, false); }
void MovieClip::gotoAndStop(const std::string& label) { goTo(frameOfLabel(label), false); }
void MovieClip::nextFrame() { goTo(std::min(current_ + 1, totalFrames()), false); }
void MovieClip::prevFrame() { goTo(std::max(current_ - 1, 1), false); }

void MovieClip::addFrameScript(int frame, std::function<void()> script) {
  if (script)
    scripts_[frame] = std::move(script);
  else
    scripts_.erase(frame);
}

void MovieClip::goTo(int frame, bool play) {
  frame = std::clamp(frame, 1, totalFrames());
  playing_ = play;
  if (frame == current_) return;
  enterFrame(frame);
  // Inside one of our own scripts the new frame's script waits for that script to return.
  if (!inScript_) runPendingScript();
}

void MovieClip::advanceTimeline() {
  // A new clip shows its first frame (and runs its script) for one whole frame before it moves.
  if (!shownOnStage_) {
    shownOnStage_ = true;
    return;
  }
  if (!playing_ || totalFrames() <= 1) return;
  enterFrame(current_ >= totalFrames() ? 1 : current_ + 1);
}

void MovieClip::enterFrame(int frame) {
  current_ = frame;
  if (timeline_->stopsAt(frame)) playing_ = false;
  childrenChanged();
  updateTimelineChildren();
  pendingScript_ = true;
}

void MovieClip::runPendingScript() {
  auto self = weak_from_this().lock();
  // A script may send the clip elsewhere; that frame's script then runs next, here.
  for (int guard = 0; pendingScript_ && guard < 64; ++guard) {
    pendingScript_ = false;
    auto it = scripts_.find(current_);
    if (it == scripts_.end()) break;
    auto script = it->second;  // the script may replace itself
    inScript_ = true;
    guarded(script);
    inScript_ = false;
  }
}

void MovieClip::applyLook(DisplayObject& obj, const Keyframe& k) {
  obj.setX(k.x);
  obj.setY(k.y);
  obj.setRotation(k.rotation);
  obj.setScaleX(k.scaleX);
  obj.setScaleY(k.scaleY);
  obj.setAlpha(k.alpha);
  obj.setVisible(k.visible);
  if (k.color) obj.setColorTransform(*k.color);
}

int MovieClip::insertionIndex(int depth) const {
  int lastBelow = -1;
  for (int i = 0; i < numChildren(); ++i) {
    auto it = depthOf_.find(children()[i].get());
    if (it == depthOf_.end()) continue;
    if (it->second > depth) return i;
    lastBelow = i;
  }
  return lastBelow + 1;
}

void MovieClip::place(size_t index) {
  const Placement& p = timeline_->placements[index];
  Context* ctx = context();
  std::shared_ptr<DisplayObject> made;
  guarded([&] { made = std::dynamic_pointer_cast<DisplayObject>(ctx->create(p.symbol)); });
  if (!made) {
    reportError("timeline of \"" + name() + "\" places unknown symbol \"" + p.symbol + "\"");
    return;
  }
  made->setName(p.name);
  if (p.mouseEnabled) made->setMouseEnabled(*p.mouseEnabled);
  if (p.mouseChildren)
    if (auto* c = dynamic_cast<DisplayObjectContainer*>(made.get())) c->setMouseChildren(*p.mouseChildren);
  applyLook(*made, p.lookAt(current_));
  instances_[index] = made;
  depthOf_[made.get()] = p.depth;
  addChildAt(made, insertionIndex(p.depth));
}

void MovieClip::contextAdopted() { updateTimelineChildren(); }

void MovieClip::updateTimelineChildren() {
  // Children are made through the engine's class lookup: a clip that belongs to no engine yet
  // places them when it comes to belong to one.
  if (!belongsToEngine()) return;
  const auto& ps = timeline_->placements;
  // Leaving ranges first, so that a child replaced at the same depth goes before the new one comes.
  for (size_t i = 0; i < ps.size(); ++i) {
    if (active_[i] && !ps[i].activeAt(current_)) {
      active_[i] = false;
      if (auto inst = instances_[i].lock(); inst && inst->parent() == this) removeChild(inst.get());
      instances_[i].reset();
    }
  }
  for (size_t i = 0; i < ps.size(); ++i) {
    if (!ps[i].activeAt(current_)) continue;
    if (!active_[i]) {
      active_[i] = true;
      place(i);
    } else if (ps[i].keys.size() > 1) {
      if (auto inst = instances_[i].lock(); inst && inst->parent() == this) applyLook(*inst, ps[i].lookAt(current_));
    }
  }
}

void MovieClip::childRemoved(DisplayObject* child) { depthOf_.erase(child); }

}  // namespace engine
