#pragma once
#include <cstdint>
#include <vector>

#include "app/Letterbox.h"
#include "engine/render/DamageTracker.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace engine {
class Engine;
}

namespace app {

// The colour around the stage when the window's shape differs from the stage's: a soft dark
// plum, so the border reads as the phone's frame rather than as a hole.
inline constexpr uint32_t kLetterboxColor = 0x2B2035;

// Keeps a window-size picture of the stage up to date frame after frame, redrawing only where
// something changed; a frame where nothing changed costs a walk of what moved.
//
// The surface is drawn in fixed square tiles, each on its own under a clip of its own, the
// whole picture as much as a part of it: cairo resamples a turned or scaled picture a little
// differently under different clips, so a tile redrawn alone comes out exactly as it does in a
// whole drawing only because the whole drawing is made of the same tiles.
class StageView {
 public:
  StageView() = default;
  // A view that draws the frame the window drew last over again (a check beside the window)
  // rather than a frame of its own.
  struct Beside {};
  explicit StageView(Beside) : countsAsFrame_(false) {}

  struct Drawn {
    bool full = false;                     // every tile
    std::vector<engine::Rectangle> boxes;  // the runs of tiles redrawn, row by row
    bool empty() const { return !full && boxes.empty(); }
  };

  // Brings surface (holding what the last call drew) up to date and says what was redrawn:
  // everything the first time and after a change of letterbox, surface size or stage colour;
  // nothing when nothing changed.
  const Drawn& draw(engine::Engine& engine, cairo_surface_t* surface, const Letterbox& box);
  // The next draw redraws everything (the surface was drawn over, or is new).
  void forget() { damage_.forget(); }
  // The side of a tile, in window pixels, for a surface width wide.
  static int tileSide(int width) { return width >= 900 ? 192 : 96; }

 private:
  engine::DamageTracker damage_;
  uint32_t stageColor_ = 0;
  bool countsAsFrame_ = true;
  std::vector<char> dirty_;  // per tile, row by row
  Drawn drawn_;
};

}  // namespace app
