#pragma once
#include "engine/core/Geometry.h"

typedef struct _cairo cairo_t;

namespace app {

// The ring a parent sees fill while holding Escape to leave a locked window: a small cream dial
// in the window's top right corner, a cherry arc growing clockwise from twelve o'clock. It
// carries no picture a child would read as a control, and it stands above the whole stage.
class HoldRing {
 public:
  // For a window of width × height pixels.
  HoldRing(int width, int height);

  // The window pixels the ring covers (its outline included).
  engine::Rectangle bounds() const;
  // Draws the ring filled to share (0 to 1).
  void draw(cairo_t* cr, double share) const;

 private:
  double cx_ = 0, cy_ = 0, radius_ = 0;
};

}  // namespace app
