#pragma once
#include "toolkit/common/display/Slider.h"

namespace ru3::tolvanek {

// The workout game's slider, its band letting the light line through.
inline constexpr toolkit::SliderOptions kWorkoutSlider{.bandAlpha = 0.8};
using MySlider = toolkit::Slider<kWorkoutSlider>;

}  // namespace ru3::tolvanek
