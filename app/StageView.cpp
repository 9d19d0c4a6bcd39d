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
}  // namespace

void drawStage(engine::Engine& engine, cairo_t* cr, const Letterbox& box) {
  engine::Stage& stage = engine.stage();
  cairo_save(cr);
  cairo_identity_matrix(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  setColor(cr, kLetterboxColor);
  cairo_paint(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);

  // Clip to whole pixels of the stage, so nothing drawn beyond its edges shows on the border.
  engine::Rectangle r = box.stageRect();
  double left = std::round(r.x), top = std::round(r.y);
  double right = std::round(r.right()), bottom = std::round(r.bottom());
  cairo_rectangle(cr, left, top, right - left, bottom - top);
  cairo_clip(cr);
  setColor(cr, stage.color());
  cairo_paint(cr);
  engine.renderer().render(stage, cr, box.stageToWindow());
  cairo_restore(cr);
}

}  // namespace app
