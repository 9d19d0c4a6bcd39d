#pragma once
#include <cstdint>

#include "engine/core/Geometry.h"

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
  // What the drawing is painted with: a lone picture in a faded object takes its alpha here.
  double alpha = 1;
  // The renderer's frame, for caches that watch what stays the same from frame to frame; 0 for
  // drawings outside the frames (hit tests, BitmapData.draw), which must not depend on them.
  uint64_t frame = 0;
  // Set when a picture was drawn from a stand-in raster (its scale's step) while its exact
  // raster waits for the scale to settle: a layer kept between frames is drawn again once.
  bool* provisional = nullptr;
  // When given: a picture put on whole device pixels, fully opaque inside some box, sets this to
  // that box in device pixels (what it hides wholly beneath it).
  Rectangle* cover = nullptr;
  // Where whole device pixels are counted from when a picture is put on them: one drawn in place
  // of the layer it would be kept in lands where it would within that layer.
  Point pixelGrid;
};

}  // namespace engine
