#pragma once
#include <cstdint>

#include "app/Letterbox.h"

typedef struct _cairo cairo_t;

namespace engine {
class Engine;
}

namespace app {

// The colour around the stage when the window's shape differs from the stage's: a soft dark
// plum, so the border reads as the phone's frame rather than as a hole.
inline constexpr uint32_t kLetterboxColor = 0x2B2035;

// Draws the engine's stage into cr (a surface in window pixels) through the letterbox:
// the border colour around it, the stage colour under the display tree. The tree is drawn at
// the shown size, so pictures are rasterized at the window's own resolution.
void drawStage(engine::Engine& engine, cairo_t* cr, const Letterbox& box);

}  // namespace app
