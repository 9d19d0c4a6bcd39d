#pragma once
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/events/Connection.h"
#include "engine/time/Clock.h"
#include "engine/time/Ease.h"

namespace engine {

class DisplayObject;
class TweenManager;

// What a tween can change. The glow values act on the first glow in the object's filter list.
enum class TweenProperty {
  Alpha,
  X,
  Y,
  ScaleX,
  ScaleY,
  Rotation,
  GlowColor,
  GlowAlpha,
  GlowBlurX,
  GlowBlurY,
  GlowStrength
};

using TweenValues = std::vector<std::pair<TweenProperty, double>>;

struct TweenOptions {
  EaseFunction ease = ease::quadOut;
  double delay = 0;  // seconds before the tween starts
  std::function<void()> onComplete{};
  std::function<void()> onUpdate{};
};

// A change of some of an object's values over time, advanced once per display frame by its
// manager and measured on the virtual clock. When a tween starts, it takes its properties over
// from older tweens of the same object; an older tween left with nothing to do ends silently.
// Tweens are made by TweenManager::to and fromTo.
class Tween : public std::enable_shared_from_this<Tween> {
 public:
  // Ends this tween where it stands, without its completion callback.
  void kill();
  bool isActive() const { return active_; }
  // A connection that kills this tween when dropped, so that an owner's set ends its tweens
  // (and their callbacks) with the owner.
  [[nodiscard]] Connection connection();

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

  std::weak_ptr<TweenManager> manager_;
  std::weak_ptr<DisplayObject> target_;
  std::vector<Channel> channels_;
  TweenOptions options_;
  int64_t startMicros_ = 0, durationMicros_ = 0;
  bool started_ = false, active_ = true;
};

using TweenPtr = std::shared_ptr<Tween>;

// The running tweens of one clock, advanced by the engine once per display frame.
class TweenManager {
 public:
  explicit TweenManager(Clock& clock) : clock_(clock) {}
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // From the values the object has when the tween starts to the given ones.
  TweenPtr to(const std::shared_ptr<DisplayObject>& target, double seconds, const TweenValues& to,
              TweenOptions options = {});
  // From the given values (set at once) to the others.
  TweenPtr fromTo(const std::shared_ptr<DisplayObject>& target, double seconds, const TweenValues& from,
                  const TweenValues& to, TweenOptions options = {});
  // Ends every tween of the object without completing it.
  void killTweensOf(const DisplayObject* target);
  // Ends every tween without completing it.
  void clear();
  // Tweens still running.
  size_t activeCount() const;

  // Advances every tween (a callback may start or kill tweens; new ones wait for the next frame).
  void update(int64_t nowMicros);
  const std::vector<TweenPtr>& tweens() const { return tweens_; }
  // Takes the properties of a starting tween away from older ones of the same object.
  void overwrite(const Tween& starting);

 private:
  Clock& clock_;
  std::vector<TweenPtr> tweens_;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace engine
