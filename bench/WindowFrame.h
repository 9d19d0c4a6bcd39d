#pragma once
#include <string>

#include "app/Letterbox.h"
#include "app/StageView.h"
#include "bench/Canvas.h"

namespace engine {
class Engine;
}

namespace bench {

// The window's frame buffer for a benchmark: an ARGB32 surface of the window's size, the stage
// fitted into it through the letterbox the window would use, pictures rasterized at that scale.
class WindowFrame {
 public:
  // Drawn as the window draws it (only the tiles where something changed) unless whole, which
  // is TOYPHONE_BENCH_WHOLE=1 unless given.
  WindowFrame(engine::Engine& engine, int width, int height, bool whole = wholeAsked());

  // Whether TOYPHONE_BENCH_WHOLE=1 asks for every tile drawn every frame.
  static bool wholeAsked();

  // One engine frame, then the stage drawn into the surface: the tiles where something changed,
  // or every tile.
  void frame();

  // The share of the window the last frame redrew (0 to 1): what the frame's cost follows.
  double redrawnShare() const { return redrawn_; }
  int width() const { return width_; }
  int height() const { return height_; }
  // Writes what the surface shows to a PNG; false when it cannot.
  bool writePng(const std::string& file) const;

 private:
  void fitStage();

  engine::Engine& engine_;
  int width_, height_;
  Canvas canvas_;
  app::Letterbox box_;
  app::StageView view_;
  bool whole_;
  double redrawn_ = 0;
};

}  // namespace bench
