#pragma once
#include "engine/time/Tween.h"

namespace toolkit {

// Tween options with only an ease: every field named, so that no member is left to chance.
inline engine::TweenOptions eased(engine::EaseFunction ease) {
  return {.ease = ease, .delay = 0, .onComplete = nullptr, .onUpdate = nullptr};
}

}  // namespace toolkit
