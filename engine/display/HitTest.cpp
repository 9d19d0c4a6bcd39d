#include "engine/display/HitTest.h"

#include <cairo.h>

#include "engine/display/DisplayObject.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/RenderContext.h"

namespace engine {

namespace {

// Whether the bounds, in the device space of a hit test, miss its one pixel.
bool missesPixel(const Rectangle& device) {
  return !(device.x <= 1 && device.right() >= 0 && device.y <= 1 && device.bottom() >= 0);
}

// Draws obj in hit-test mode into cr (toDevice maps obj's coordinates so that the tested point
// is device pixel 0,0). Returns early once that pixel is covered.
bool hitDraw(const DisplayObject& obj, cairo_t* cr, const Matrix& toDevice, bool includeChildren, bool isRoot) {
  if (!obj.visible()) return false;
  if (obj.isMask() && !isRoot) return false;
  if (toDevice.a * toDevice.d - toDevice.b * toDevice.c == 0) return false;
  if (const auto& m = obj.mask(); m && !isRoot) {
    if (!hitTestPixel(*m, m->concatenatedMatrix(),
                      obj.concatenatedMatrix().transformPoint(toDevice.inverted().transformPoint({0.5, 0.5}))))
      return false;
  }
  // Skip whole subtrees whose bounds miss the point.
  if (missesPixel(toDevice.transformRect(includeChildren ? obj.getBounds(&obj) : obj.contentBounds(true))))
    return false;
  cairo_save(cr);
  const cairo_matrix_t cm{
      .xx = toDevice.a, .yx = toDevice.b, .xy = toDevice.c, .yy = toDevice.d, .x0 = toDevice.tx, .y0 = toDevice.ty};
  cairo_set_matrix(cr, &cm);
  RenderContext ctx;
  ctx.cr = cr;
  ctx.opaque = true;
  obj.drawContent(ctx);
  cairo_restore(cr);
  cairo_surface_t* s = cairo_get_target(cr);
  cairo_surface_flush(s);
  if (cairo_image_surface_get_data(s)[0] != 0) return true;
  if (includeChildren) {
    if (const auto* c = obj.asContainer()) {
      for (const auto& ch : c->children())
        if (hitDraw(*ch, cr, ch->matrix().concat(toDevice), true, false)) return true;
    }
  }
  return false;
}

bool hitTest(const DisplayObject& obj, const Matrix& objToStage, Point p, bool children) {
  // The tested point becomes the centre of device pixel (0, 0).
  Matrix toDevice = objToStage.concat(Matrix::translation(0.5 - p.x, 0.5 - p.y));
  // Most tests miss: the same bounds check hitDraw starts with, before any surface is made.
  if (missesPixel(toDevice.transformRect(children ? obj.getBounds(&obj) : obj.contentBounds(true)))) return false;
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
  cairo_t* cr = cairo_create(s);
  bool hit = hitDraw(obj, cr, toDevice, children, true);
  cairo_destroy(cr);
  cairo_surface_destroy(s);
  return hit;
}

}  // namespace

bool hitTestPixel(const DisplayObject& obj, const Matrix& objToStage, Point p) {
  return hitTest(obj, objToStage, p, true);
}

bool hitTestContent(const DisplayObject& obj, const Matrix& objToStage, Point p) {
  return hitTest(obj, objToStage, p, false);
}

}  // namespace engine
