#pragma once
#include <cstdint>
#include <utility>

#include "toolkit/common/display/SliderCore.h"

namespace toolkit {

// A slider with its options fixed and the constructor both games call: a callback, the width
// and height in pixels, and the dark and light colours 0xRRGGBB.
template <const SliderOptions& Options>
class Slider : public SliderCore {
 public:
  explicit Slider(Callback func = {}, unsigned width = 200, unsigned height = 30, uint32_t dark = 0x446699,
                  uint32_t light = 0xFFFFFF)
      : SliderCore(Options, std::move(func), width, height, dark, light) {}
};

}  // namespace toolkit
