#pragma once
#include "toolkit/common/display/Slider.h"

namespace ru::tolvanek {

// The shopping game's slider, with a solid band.
inline constexpr toolkit::SliderOptions kShoppingSlider{};
using MySlider = toolkit::Slider<kShoppingSlider>;

}  // namespace ru::tolvanek
