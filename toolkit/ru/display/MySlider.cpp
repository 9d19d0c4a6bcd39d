/*
 * Passes everything on to SliderCore and fixes only the band's opacity, at 1.
 */
#include "toolkit/ru/display/MySlider.h"

namespace ru::tolvanek {

MySlider::MySlider(Callback func, unsigned width, unsigned height, uint32_t dark, uint32_t light)
    : SliderCore(std::move(func), width, height, dark, light, 1) {}

}  // namespace ru::tolvanek
