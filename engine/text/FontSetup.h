#pragma once
#include <cairo.h>

namespace engine {

// Fixed font rendering options (grey antialiasing, no hinting, unhinted metrics), so text
// looks and measures the same on every machine and at every transform.
cairo_font_options_t* repeatableFontOptions();
// Applies repeatableFontOptions() to a cairo context.
void useRepeatableFontOptions(cairo_t* cr);
// Points fontconfig at a private configuration holding only the Comic Neue and DejaVu
// fonts, so tests see the same fonts everywhere. Takes effect only when called before the
// first text is laid out (fontconfig reads its configuration once); false if it cannot be written.
bool setupPrivateFontconfig();

}  // namespace engine
