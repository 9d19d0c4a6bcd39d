/*
 * Passes everything on to SliderCore and fixes only the band's opacity, at 0.8.
 */
#include "toolkit/ru3/display/MySlider.h"

namespace ru3::tolvanek {

MySlider::MySlider(Callback func, unsigned width, unsigned height, uint32_t dark, uint32_t light)
    : SliderCore(std::move(func), width, height, dark, light, 0.8) {}

}  // namespace ru3::tolvanek
