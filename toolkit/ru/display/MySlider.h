#pragma once
#include <cstdint>

#include "toolkit/common/display/SliderCore.h"

namespace ru::tolvanek {

// A horizontal slider choosing a share from 0 to 1 (the shopping game's slider: an opaque band).
class MySlider : public toolkit::SliderCore {
 public:
  // func gets every new share; width and height in pixels; dark and light colours 0xRRGGBB.
  explicit MySlider(Callback func = {}, unsigned width = 200, unsigned height = 30, uint32_t dark = 0x446699,
                    uint32_t light = 0xFFFFFF);
};

}  // namespace ru::tolvanek
