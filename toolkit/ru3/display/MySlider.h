#pragma once
#include <cstdint>

#include "toolkit/common/display/SliderCore.h"

namespace ru3::tolvanek {

// A horizontal slider choosing a share from 0 to 1 (the workout game's slider: a band at 0.8 opacity).
class MySlider : public toolkit::SliderCore {
 public:
  // func gets every new share; width and height in pixels; dark and light colours 0xRRGGBB.
  explicit MySlider(Callback func = {}, unsigned width = 200, unsigned height = 30, uint32_t dark = 0x446699,
                    uint32_t light = 0xFFFFFF);
};

}  // namespace ru3::tolvanek
