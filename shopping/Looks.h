#pragma once
#include <memory>

#include "engine/Context.h"
#include "engine/display/DisplayObject.h"
#include "engine/events/Connection.h"

namespace shopping {

// The game's fades and slides: a cubic ease in and out after delay seconds.
engine::TweenOptions cubicInOut(double delay = 0);

// The monochrome pink-and-white wash on what can no longer be chosen.
engine::Filter pinkTint();

// The white hover glow: it comes up over a third of a second (full strength early, its
// opacity capped at 1) and goes the same way before it is taken off. Its tweens end with owner.
void showHoverGlow(engine::Context& ctx, const std::shared_ptr<engine::DisplayObject>& obj,
                   engine::ConnectionSet& owner);
void hideHoverGlow(engine::Context& ctx, const std::shared_ptr<engine::DisplayObject>& obj,
                   engine::ConnectionSet& owner);
// Whether obj wears the hover glow now.
bool hasHoverGlow(const engine::DisplayObject& obj);

}  // namespace shopping
