#pragma once

typedef struct _cairo cairo_t;

namespace engine {

// What an object's drawContent() draws into: a cairo context whose current transform maps the
// object's own coordinates to device pixels.
class RenderContext {
 public:
  cairo_t* cr = nullptr;
  // Hit-test mode: draw every fill and line at full alpha, as a shape counts where it is
  // drawn, not where it is seen.
  bool opaque = false;
};

}  // namespace engine
