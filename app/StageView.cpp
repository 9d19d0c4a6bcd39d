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

bool writeStagePng(engine::Engine& engine, const std::filesystem::path& file, std::string* error) {
  engine::Stage& stage = engine.stage();
  int w = static_cast<int>(std::ceil(stage.stageWidth())), h = static_cast<int>(std::ceil(stage.stageHeight()));
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(surface);
  drawStage(engine, cr, Letterbox(stage.stageWidth(), stage.stageHeight(), w, h));
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  cairo_status_t status = cairo_surface_write_to_png(surface, file.c_str());
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) {
    if (error) *error = "cannot write " + file.string() + ": " + cairo_status_to_string(status);
    return false;
  }
  return true;
}

}  // namespace app
