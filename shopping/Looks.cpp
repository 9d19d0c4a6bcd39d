/*
 * Builds the shopping screens' shared looks: an easing preset, a colour wash and a hover glow that
 * fades in and out. Showing the glow puts a filter on the object if it has none and tweens its
 * strength; hiding it tweens back to zero and then removes the filter. The object's own filter
 * list is the only record of whether it glows, so the two calls can follow each other in any
 * order.
 */
#include "shopping/Looks.h"

#include <algorithm>
#include <variant>

#include "engine/time/Ease.h"
#include "engine/time/Tween.h"

namespace shopping {

namespace {
constexpr double kGlowSeconds = 1.0 / 3;

void withoutGlow(engine::DisplayObject& obj) {
  // The list is edited as a copy and set back whole, which leaves other filters, such as a tint,
  // in place.
  auto f = obj.filters();
  std::erase_if(f, [](const engine::Filter& x) { return std::holds_alternative<engine::GlowFilter>(x); });
  obj.setFilters(std::move(f));
}

void capGlow(const std::weak_ptr<engine::DisplayObject>& weak) {
  auto obj = weak.lock();
  // The tween runs on towards 10, so each update pulls a larger value back to 1.
  if (obj && engine::Tween::read(*obj, engine::TweenProperty::GlowAlpha) > 1)
    engine::Tween::write(*obj, engine::TweenProperty::GlowAlpha, 1);
}
}  // namespace

engine::TweenOptions cubicInOut(double delay) {
  engine::TweenOptions o;
  o.ease = engine::ease::cubicInOut;
  o.delay = delay;
  return o;
}

engine::Filter pinkTint() {
  // Each row makes one output channel from red, green, blue, alpha and an offset. White gives red
  // 2.24, green 0.87 and blue 1.445, which clamp to a pale pink; black stays black and alpha is
  // unchanged.
  return engine::ColorMatrixFilter{{0.56, 0.84,  0.84,  0, 0,  //
                                    0.3,  0.295, 0.275, 0, 0,  //
                                    0.44, 0.5,   0.505, 0, 0,  //
                                    0,    0,     0,     1, 0}};
}

bool hasHoverGlow(const engine::DisplayObject& obj) {
  const auto& f = obj.appliedFilters();
  return std::any_of(f.begin(), f.end(),
                     [](const engine::Filter& x) { return std::holds_alternative<engine::GlowFilter>(x); });
}

void showHoverGlow(engine::Context& ctx, const std::shared_ptr<engine::DisplayObject>& obj,
                   engine::ConnectionSet& owner) {
  if (!obj) return;
  // A glow still fading out is reused, so quick hovers never stack a second one. A new one starts
  // at alpha 0, unseen until the tween raises it.
  if (!hasHoverGlow(*obj)) {
    auto f = obj->filters();
    f.insert(f.begin(), engine::GlowFilter{0xFFFFFF, 0, 10, 10, 10});
    obj->setFilters(std::move(f));
  }
  // The callback holds the object weakly, so the tween's options do not keep it alive.
  std::weak_ptr<engine::DisplayObject> weak = obj;
  engine::TweenOptions o;
  o.onUpdate = [weak] { capGlow(weak); };
  owner += ctx.tweens()
               .fromTo(obj, kGlowSeconds, {{engine::TweenProperty::GlowAlpha, 0}},
                       {{engine::TweenProperty::GlowAlpha, 10}}, o)
               ->connection();
}

void hideHoverGlow(engine::Context& ctx, const std::shared_ptr<engine::DisplayObject>& obj,
                   engine::ConnectionSet& owner) {
  if (!obj || !hasHoverGlow(*obj)) return;
  std::weak_ptr<engine::DisplayObject> weak = obj;
  engine::TweenOptions o;
  // The filter comes off only once the fade has ended; removing it sooner would cut the glow
  // short.
  o.onComplete = [weak] {
    if (auto target = weak.lock()) withoutGlow(*target);
  };
  owner += ctx.tweens().to(obj, kGlowSeconds, {{engine::TweenProperty::GlowAlpha, 0}}, o)->connection();
}

}  // namespace shopping
