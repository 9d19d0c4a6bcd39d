#pragma once
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/time/Ease.h"

namespace engine {

class DisplayObject;

// What a tween can change. The glow values act on the first glow in the object's filter list.
enum class TweenProperty { Alpha, X, Y, ScaleX, ScaleY, Rotation, GlowColor, GlowAlpha, GlowBlurX, GlowBlurY, GlowStrength };

using TweenValues = std::vector<std::pair<TweenProperty, double>>;

struct TweenOptions {
  EaseFunction ease = ease::quadOut;
  double delay = 0;  // seconds before the tween starts
  std::function<void()> onComplete;
  std::function<void()> onUpdate;
};

// A change of some of an object's values over time, advanced once per display frame by the
// engine and measured on the virtual clock. When a tween starts, it takes its properties over
// from older tweens of the same object; an older tween left with nothing to do ends silently.
class Tween : public std::enable_shared_from_this<Tween> {
 public:
  // From the values the object has when the tween starts to the given ones.
  static std::shared_ptr<Tween> to(const std::shared_ptr<DisplayObject>& target, double seconds, TweenValues to,
                                   TweenOptions options = {});
  // From the given values (set at once) to the others.
  static std::shared_ptr<Tween> fromTo(const std::shared_ptr<DisplayObject>& target, double seconds,
                                       TweenValues from, TweenValues to, TweenOptions options = {});
  // Ends every tween of the object without completing it.
  static void killTweensOf(const DisplayObject* target);

  // Ends this tween where it stands, without its completion callback.
  void kill();
  bool isActive() const { return active_; }

  // Reads and writes one tweenable value of an object.
  static double read(const DisplayObject& obj, TweenProperty p);
  static void write(DisplayObject& obj, TweenProperty p, double v);

 private:
  friend class TweenManager;
  struct Channel {
    TweenProperty property;
    double from, to;
    bool haveFrom;
  };
  // Moves the tween to time now; returns false once it has ended.
  bool update(int64_t nowMicros);
  void start();

  std::weak_ptr<DisplayObject> target_;
  std::vector<Channel> channels_;
  TweenOptions options_;
  int64_t startMicros_ = 0, durationMicros_ = 0;
  bool started_ = false, active_ = true;
};

using TweenPtr = std::shared_ptr<Tween>;

// The engine's list of running tweens.
class TweenManager {
 public:
  void add(TweenPtr t) { tweens_.push_back(std::move(t)); }
  // Advances every tween (a callback may start or kill tweens; new ones wait for the next frame).
  void update(int64_t nowMicros);
  const std::vector<TweenPtr>& tweens() const { return tweens_; }
  // Takes the properties of a starting tween away from older ones of the same object.
  void overwrite(const Tween& starting);

 private:
  std::vector<TweenPtr> tweens_;
};

}  // namespace engine
