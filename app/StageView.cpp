/*
 * Redraws the changed parts of the stage into a window-size surface, one square tile at a time.
 * StageView::draw asks the damage tracker which boxes changed, marks the tiles they touch, and has
 * paintStage fill each marked tile under its own clip. Runs of redrawn tiles are merged into
 * drawn_, which the caller gets by reference and the next call overwrites. The surface must still
 * hold the previous picture, since unmarked tiles are left as they are.
 */
#include "app/StageView.h"

#include <cairo.h>

#include <cmath>

#include "engine/Engine.h"
#include "engine/display/Stage.h"
#include "engine/render/Renderer.h"

namespace app {

namespace {
void setColor(cairo_t* cr, uint32_t rgb) {
  cairo_set_source_rgb(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0);
}

// The border, the stage colour and what of the tree boxes places in area (cr's clip).
void paintStage(engine::Engine& engine, cairo_t* cr, const Letterbox& box, const engine::DamageTracker& boxes,
                const engine::Rectangle& area) {
  engine::Stage& stage = engine.stage();
  // Clip to whole pixels of the stage, so nothing drawn beyond its edges shows on the border.
  engine::Rectangle r = box.stageRect();
  // Each edge is rounded on its own, so the width follows from the edges: x 10.4 and right 30.7
  // give 10 to 31, 21 pixels wide.
  double left = std::round(r.x), top = std::round(r.y);
  double right = std::round(r.right()), bottom = std::round(r.bottom());
  // A tile within the stage that an opaque picture hides wholly needs neither colour beneath.
  const bool hidden = engine::Rectangle{left, top, right - left, bottom - top}.encloses(area) &&
                      engine.renderer().hidesArea(stage, box.stageToWindow(), boxes, area);
  cairo_save(cr);
  cairo_identity_matrix(cr);
  if (!hidden) {
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    setColor(cr, kLetterboxColor);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  }
  // This clip narrows the tile's clip further, so a tile astride the stage's edge keeps its border
  // colour outside it.
  cairo_rectangle(cr, left, top, right - left, bottom - top);
  cairo_clip(cr);
  if (!hidden) {
    setColor(cr, stage.color());
    cairo_paint(cr);
  }
  engine.renderer().render(stage, cr, box.stageToWindow(), boxes, area);
  cairo_restore(cr);
}
}  // namespace

const StageView::Drawn& StageView::draw(engine::Engine& engine, cairo_surface_t* surface, const Letterbox& box) {
  engine::Stage& stage = engine.stage();
  // A new colour shows in every tile, so the tracker must forget before update() is asked below.
  if (stage.color() != stageColor_) {
    stageColor_ = stage.color();
    damage_.forget();
  }
  const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
  const auto& damage = damage_.update(stage, box.stageToWindow(), {0, 0, double(w), double(h)});
  // Rounded up, so a partial tile at the edge counts: width 450 with side 96 gives 5 columns, the
  // last 66 pixels wide.
  const int side = tileSide(w), columns = (w + side - 1) / side, rows = (h + side - 1) / side;
  dirty_.assign(static_cast<size_t>(columns) * rows, damage.full ? 1 : 0);
  for (const engine::Rectangle& b : damage.boxes) {
    // The right edge is exclusive: a box from 90 to 192 marks columns 0 and 1, not 2. Nothing is
    // clamped here, so boxes must have whole-pixel edges within the surface.
    const int c0 = int(b.x) / side, c1 = (int(b.right()) - 1) / side;
    const int r0 = int(b.y) / side, r1 = (int(b.bottom()) - 1) / side;
    for (int r = r0; r <= r1; ++r)
      for (int c = c0; c <= c1; ++c) dirty_[static_cast<size_t>(r) * columns + c] = 1;
  }
  // Reset before the early return, or an unchanged frame would report the last frame's boxes.
  drawn_ = {damage.full, {}};
  if (damage.empty()) return drawn_;
  if (countsAsFrame_) engine.renderer().beginFrame();
  cairo_t* cr = cairo_create(surface);
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      if (!dirty_[static_cast<size_t>(r) * columns + c]) continue;
      const engine::Rectangle tile =
          engine::Rectangle{double(c * side), double(r * side), double(side), double(side)}.intersection(
              {0, 0, double(w), double(h)});
      cairo_save(cr);
      cairo_rectangle(cr, tile.x, tile.y, tile.width, tile.height);
      cairo_clip(cr);
      paintStage(engine, cr, box, damage_, tile);
      cairo_restore(cr);
      // Tiles side by side in a row travel on as one box.
      auto& boxes = drawn_.boxes;
      // Tile edges are whole numbers held in doubles, so comparing them exactly is sound; a
      // skipped tile between two others starts a new box.
      if (!boxes.empty() && boxes.back().y == tile.y && boxes.back().right() == tile.x)
        boxes.back().width += tile.width;
      else
        boxes.push_back(tile);
    }
  }
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  // Marked after this frame's damage is settled, so these objects are redrawn by the next draw;
  // one that has gone meanwhile is skipped.
  for (const auto& weak : engine.renderer().takeStandIns())
    if (auto obj = weak.lock()) damage_.redrawNext(*obj);
  return drawn_;
}

}  // namespace app
