/*
 * Moves chosen values of display objects from a start to an end along an easing curve. The manager
 * creates tweens, holds them in a list and advances each one per update; a tween waits out its
 * delay, fixes its start values, takes its properties over from older tweens and then writes a
 * blended value every time. Ending a tween only clears its active flag, and the manager's update
 * drops inactive tweens after its round. Tweens refer to both target and manager weakly, so
 * neither is kept alive by them.
 */
#include "engine/time/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/display/DisplayObject.h"
#include "engine/events/ErrorReporter.h"

namespace engine {

namespace {

// The pointer leads into the given vector, so it holds only until that vector changes.
GlowFilter* firstGlow(std::vector<Filter>& fs) {
  for (auto& f : fs)
    if (auto* g = std::get_if<GlowFilter>(&f)) return g;
  return nullptr;
}

// Blends each colour byte on its own, since mixing the whole number would carry from one channel
// into the next. Black to 0xFF0000 at 0.5 gives 127.5, rounded to 0x800000. The clamp matters for
// curves that overshoot 1, such as elasticOut.
double mixColor(uint32_t a, uint32_t b, double t) {
  auto ch = [&](int s) {
    double x = ((a >> s) & 0xFF), y = ((b >> s) & 0xFF);
    return static_cast<uint32_t>(std::clamp(std::lround(x + (y - x) * t), 0L, 255L)) << s;
  };
  return static_cast<double>(ch(16) | ch(8) | ch(0));
}
}  // namespace

double Tween::read(const DisplayObject& o, TweenProperty p) {
  switch (p) {
    case TweenProperty::Alpha: return o.alpha();
    case TweenProperty::X: return o.x();
    case TweenProperty::Y: return o.y();
    case TweenProperty::ScaleX: return o.scaleX();
    case TweenProperty::ScaleY: return o.scaleY();
    case TweenProperty::Rotation: return o.rotation();
    default: break;
  }
  auto fs = o.filters();
  GlowFilter* g = firstGlow(fs);
  // An object without a glow reads as 0 for every glow value, so a glow fades in from nothing.
  if (!g) return 0;
  switch (p) {
    case TweenProperty::GlowColor: return g->color;
    case TweenProperty::GlowAlpha: return g->alpha;
    case TweenProperty::GlowBlurX: return g->blurX;
    case TweenProperty::GlowBlurY: return g->blurY;
    case TweenProperty::GlowStrength: return g->strength;
    default: return 0;
  }
}

void Tween::write(DisplayObject& o, TweenProperty p, double v) {
  switch (p) {
    case TweenProperty::Alpha: return o.setAlpha(v);
    case TweenProperty::X: return o.setX(v);
    case TweenProperty::Y: return o.setY(v);
    case TweenProperty::ScaleX: return o.setScaleX(v);
    case TweenProperty::ScaleY: return o.setScaleY(v);
    case TweenProperty::Rotation: return o.setRotation(v);
    default: break;
  }
  auto fs = o.filters();
  GlowFilter* g = firstGlow(fs);
  // Without a glow a default one is appended; the fields not tweened keep its defaults.
  if (!g) {
    fs.push_back(GlowFilter{});
    g = &std::get<GlowFilter>(fs.back());
  }
  switch (p) {
    case TweenProperty::GlowColor: g->color = static_cast<uint32_t>(v); break;
    case TweenProperty::GlowAlpha: g->alpha = v; break;
    case TweenProperty::GlowBlurX: g->blurX = v; break;
    case TweenProperty::GlowBlurY: g->blurY = v; break;
    case TweenProperty::GlowStrength: g->strength = v; break;
    default: break;
  }
  // The edits above were made on a copy of the list and reach the object only here.
  o.setFilters(std::move(fs));
}

TweenPtr TweenManager::to(const std::shared_ptr<DisplayObject>& target, double seconds, const TweenValues& to,
                          TweenOptions options) {
  // With no start values given, every channel reads its own when the tween starts.
  return fromTo(target, seconds, {}, to, std::move(options));
}

TweenPtr TweenManager::fromTo(const std::shared_ptr<DisplayObject>& target, double seconds, const TweenValues& from,
                              const TweenValues& to, TweenOptions options) {
  auto t = std::shared_ptr<Tween>(new Tween());
  // This pointer shares life_'s count but points at the manager, so the weak manager_ expires with
  // the manager and owns nothing.
  t->manager_ = std::shared_ptr<TweenManager>(life_, this);
  t->target_ = target;
  t->options_ = std::move(options);
  // Seconds become microseconds by way of milliseconds: 0.5 gives 500, then 500000. Negative
  // durations and delays count as 0.
  t->durationMicros_ = msToMicros(std::max(seconds, 0.0) * 1000);
  t->startMicros_ = clock_.nowMicros() + msToMicros(std::max(t->options_.delay, 0.0) * 1000);
  for (auto& [p, v] : to) {
    // Only properties listed in the end values get a channel; a start value without an end value
    // is ignored.
    Tween::Channel c{p, 0, v, false};
    for (auto& [fp, fv] : from)
      if (fp == p) c.from = fv, c.haveFrom = true;
    t->channels_.push_back(c);
  }
  // Given start values show at once, even before a delay has passed.
  if (target)
    for (auto& c : t->channels_)
      if (c.haveFrom) Tween::write(*target, c.property, c.from);
  tweens_.push_back(t);
  return t;
}

void TweenManager::killTweensOf(const DisplayObject* target) {
  for (auto& t : tweens_)
    if (t->target_.lock().get() == target) t->kill();
}

void TweenManager::clear() {
  // Killing matters as well as dropping: an update in progress walks its own copy of the list and
  // would still advance them.
  for (auto& t : tweens_) t->kill();
  tweens_.clear();
}

size_t TweenManager::activeCount() const {
  return static_cast<size_t>(
      std::count_if(tweens_.begin(), tweens_.end(), [](const TweenPtr& t) { return t->active_; }));
}

void Tween::kill() { active_ = false; }

namespace {
class TweenLink : public Connection::Link {
 public:
  explicit TweenLink(std::weak_ptr<Tween> tween) : tween_(std::move(tween)) {}
  void end() noexcept override {
    if (auto t = tween_.lock()) t->kill();
  }
  bool live() const noexcept override {
    auto t = tween_.lock();
    return t && t->isActive();
  }

 private:
  std::weak_ptr<Tween> tween_;
};
}  // namespace

Connection Tween::connection() { return Connection(std::make_unique<TweenLink>(weak_from_this())); }

void Tween::start() {
  started_ = true;
  auto target = target_.lock();
  if (!target) return;
  // Read now rather than at creation, so that changes made to the object during the delay are the
  // starting point.
  for (auto& c : channels_)
    if (!c.haveFrom) c.from = read(*target, c.property);
  if (auto m = manager_.lock()) m->overwrite(*this);
}

bool Tween::update(int64_t now) {
  if (!active_) return false;
  if (now < startMicros_) return true;
  // Holding the target here keeps it alive through the writes and callbacks below.
  auto target = target_.lock();
  if (!target) {
    active_ = false;
    return false;
  }
  if (!started_) start();
  if (!active_) return false;
  // A zero duration goes straight to the end and avoids dividing by zero. Otherwise, 100000 into
  // 400000 is a share of 0.25; quadOut makes that 0.4375, so x going from 0 to 200 is written as
  // 87.5.
  double share = durationMicros_ <= 0 ? 1.0 : std::min(1.0, double(now - startMicros_) / double(durationMicros_));
  double k = share >= 1 ? 1.0 : options_.ease(share);
  for (auto& c : channels_) {
    double v = c.property == TweenProperty::GlowColor
                   ? mixColor(static_cast<uint32_t>(c.from), static_cast<uint32_t>(c.to), k)
                   : c.from + (c.to - c.from) * k;
    write(*target, c.property, v);
  }
  if (options_.onUpdate) guarded(options_.onUpdate, "a tween's update");
  if (share >= 1) {
    // Cleared before the callback, which therefore already sees this tween as ended.
    active_ = false;
    if (options_.onComplete) guarded(options_.onComplete, "a tween's completion");
    return false;
  }
  return true;
}

void TweenManager::overwrite(const Tween& starting) {
  auto target = starting.target_.lock();
  for (auto& t : tweens_) {
    // Tweens still in their delay keep their channels and do their own takeover when they start. A
    // running tween of X and Y that meets a new one of X goes on with Y alone.
    if (t.get() == &starting || !t->active_ || !t->started_ || t->target_.lock() != target) continue;
    auto& ch = t->channels_;
    ch.erase(std::remove_if(ch.begin(), ch.end(),
                            [&](const Tween::Channel& c) {
                              for (auto& s : starting.channels_)
                                if (s.property == c.property) return true;
                              return false;
                            }),
             ch.end());
    if (ch.empty()) t->active_ = false;
  }
}

void TweenManager::update(int64_t now) {
  auto round = tweens_;  // callbacks may add tweens; those start with the next frame
  for (auto& t : round) t->update(now);
  // This filters the live list, not the copy, so tweens added by callbacks stay for the next
  // update.
  tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [](const TweenPtr& t) { return !t->active_; }),
                tweens_.end());
}

}  // namespace engine
