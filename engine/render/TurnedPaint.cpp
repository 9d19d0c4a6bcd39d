/*
 * Blends a turned, scaled or skewed image straight into cairo's pixel memory. paintTurned first
 * refuses what the pixel loop cannot do, then inverts the matrix and hands each clip rectangle to
 * paintRect. That lets spanInside cut each device row to the part meeting the source, then steps
 * through the source in fixed point. Pixels are premultiplied ARGB, so lerp and scale can treat
 * colour and alpha alike.
 */
#include "engine/render/TurnedPaint.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

namespace {

constexpr uint32_t kRB = 0x00FF00FF;

// a + (b - a) * w / 256 on all four channels at once, w in 0..256.
inline uint32_t lerp(uint32_t a, uint32_t b, uint32_t w) {
  // Two channels share one word, each with eight spare bits above it. The weights add up to 256,
  // so a channel reaches at most 255 * 256 = 65280 and cannot carry into its neighbour.
  const uint32_t rb = (((a & kRB) * (256 - w) + (b & kRB) * w) >> 8) & kRB;
  const uint32_t ag = ((((a >> 8) & kRB) * (256 - w) + ((b >> 8) & kRB) * w)) & ~kRB;
  return rb | ag;
}

// Every channel times m / 255, rounded.
inline uint32_t scale(uint32_t x, uint32_t m) {
  // Adding 128 and folding the high byte back in gives a rounded division by 255: 255 * 128 + 128
  // = 32768, plus 128 is 32896, whose high byte is 128.
  uint32_t rb = (x & kRB) * m + 0x00800080;
  rb = ((rb + ((rb >> 8) & kRB)) >> 8) & kRB;
  uint32_t ag = ((x >> 8) & kRB) * m + 0x00800080;
  ag = (ag + ((ag >> 8) & kRB)) & ~kRB;
  return rb | ag;
}

struct Source {
  const unsigned char* data;
  int stride, width, height;
  uint32_t at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    return reinterpret_cast<const uint32_t*>(data + y * stride)[x];
  }
};

// The x range [from, to) of a row whose samples u0 + x * du stay inside [lo, hi).
void spanInside(double u0, double du, double lo, double hi, double* from, double* to) {
  // A constant coordinate puts the whole row in or out. The empty range 0, 0 stays empty through a
  // later call, which can only raise from and lower to.
  if (du == 0) {
    if (u0 < lo || u0 >= hi) *from = *to = 0;
    return;
  }
  // With u0 = -3.5, du = 0.5, lo = -1 and hi = 10 the crossings are 5 and 27, giving [5, 28). The
  // range errs on the wide side, so paintRect still has to test samples near the image's edge.
  double a = (lo - u0) / du, b = (hi - u0) / du;
  if (a > b) std::swap(a, b);
  *from = std::max(*from, std::floor(a)), *to = std::min(*to, std::ceil(b) + 1);
}

// Paints the rows y0..y1 of the device columns x0..x1 into the target.
void paintRect(const Source& src, unsigned char* dst, int dstStride, int offsetX, int offsetY, int x0, int y0,
               int x1, int y1, const Matrix& deviceToSource, uint32_t alpha8) {
  constexpr double kOne = 65536;
  const int64_t du = std::llround(deviceToSource.a * kOne), dv = std::llround(deviceToSource.b * kOne);
  for (int y = y0; y < y1; ++y) {
    // Texel centres lie at half pixels: the sample at a pixel's centre, less one half.
    const Point start = deviceToSource.transformPoint({0.5, y + 0.5});
    const double u0 = start.x - 0.5, v0 = start.y - 0.5;
    double from = x0, to = x1;
    // The lower bound is -1 because a sample less than one pixel before the first texel still
    // blends it with transparency, which softens the edge.
    spanInside(u0, deviceToSource.a, -1, src.width, &from, &to);
    spanInside(v0, deviceToSource.b, -1, src.height, &from, &to);
    if (from >= to) continue;
    const int xs = int(from), xe = int(to);
    // Worked out afresh from doubles on each row, so the rounding in du and dv builds up along one
    // row only.
    int64_t u = std::llround((u0 + xs * deviceToSource.a) * kOne), v = std::llround((v0 + xs * deviceToSource.b) * kOne);
    auto* row = reinterpret_cast<uint32_t*>(dst + (y + offsetY) * dstStride) + offsetX;
    for (int x = xs; x < xe; ++x, u += du, v += dv) {
      // The shift rounds down below zero too: -0.5 is held as -32768 and gives texel -1 with
      // weight 128.
      const int iu = int(u >> 16), iv = int(v >> 16);
      uint32_t t00, t10, t01, t11;
      if (iu >= 0 && iv >= 0 && iu + 1 < src.width && iv + 1 < src.height) {
        const auto* p = reinterpret_cast<const uint32_t*>(src.data + iv * src.stride) + iu;
        const auto* q = reinterpret_cast<const uint32_t*>(src.data + (iv + 1) * src.stride) + iu;
        t00 = p[0], t10 = p[1], t01 = q[0], t11 = q[1];
      } else {
        if (iu < -1 || iv < -1 || iu >= src.width || iv >= src.height) continue;
        t00 = src.at(iu, iv), t10 = src.at(iu + 1, iv), t01 = src.at(iu, iv + 1), t11 = src.at(iu + 1, iv + 1);
      }
      if ((t00 | t10 | t01 | t11) == 0) continue;
      const uint32_t wu = uint32_t((u >> 8) & 0xFF), wv = uint32_t((v >> 8) & 0xFF);
      uint32_t s = lerp(lerp(t00, t10, wu), lerp(t01, t11, wu), wv);
      if (alpha8 != 255) s = scale(s, alpha8);
      const uint32_t sa = s >> 24;
      if (sa == 0) continue;
      // The colour in s already carries its alpha, so only the pixel beneath is scaled: at sa =
      // 128 a white background keeps 127, and the sum tops out at 255.
      row[x] = sa == 255 ? s : s + scale(row[x], 255 - sa);
    }
  }
}

}  // namespace

bool paintTurned(cairo_t* cr, cairo_surface_t* source, const Matrix& sourceToDevice, double alpha) {
  if (cairo_get_operator(cr) != CAIRO_OPERATOR_OVER || alpha <= 0) return alpha <= 0;
  cairo_matrix_t ctm;
  cairo_get_matrix(cr, &ctm);
  // Clip rectangles come back in user space; only under the identity matrix are they device pixels
  // as well.
  if (ctm.xx != 1 || ctm.yy != 1 || ctm.xy != 0 || ctm.yx != 0 || ctm.x0 != 0 || ctm.y0 != 0) return false;
  cairo_surface_t* target = cairo_get_group_target(cr);
  if (cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE ||
      cairo_image_surface_get_format(target) != CAIRO_FORMAT_ARGB32 ||
      cairo_surface_get_type(source) != CAIRO_SURFACE_TYPE_IMAGE ||
      cairo_image_surface_get_format(source) != CAIRO_FORMAT_ARGB32)
    return false;
  const double det = sourceToDevice.a * sourceToDevice.d - sourceToDevice.b * sourceToDevice.c;
  if (!(std::abs(det) > 1e-12)) return true;  // squashed flat: nothing shows
  cairo_rectangle_list_t* clips = cairo_copy_clip_rectangle_list(cr);
  if (clips->status != CAIRO_STATUS_SUCCESS) {
    cairo_rectangle_list_destroy(clips);
    return false;
  }
  Source src;
  cairo_surface_flush(source);
  src.data = cairo_image_surface_get_data(source);
  src.stride = cairo_image_surface_get_stride(source);
  src.width = cairo_image_surface_get_width(source);
  src.height = cairo_image_surface_get_height(source);
  cairo_surface_flush(target);
  unsigned char* dst = cairo_image_surface_get_data(target);
  const int dstStride = cairo_image_surface_get_stride(target);
  double ox, oy;
  // Inside a cairo group the target may cover just part of the device. With an offset of -100,
  // device column 100 is the target's column 0, so the bounds below start at 100.
  cairo_surface_get_device_offset(target, &ox, &oy);
  const int offsetX = int(std::lround(ox)), offsetY = int(std::lround(oy));
  // The device pixels the turned source can touch, a pixel to spare, inside the target.
  Rectangle reach = sourceToDevice.transformRect({-1, -1, double(src.width) + 2, double(src.height) + 2});
  int bx0 = std::max(int(std::floor(reach.x)), -offsetX), by0 = std::max(int(std::floor(reach.y)), -offsetY);
  int bx1 = std::min(int(std::ceil(reach.right())), cairo_image_surface_get_width(target) - offsetX);
  int by1 = std::min(int(std::ceil(reach.bottom())), cairo_image_surface_get_height(target) - offsetY);
  const Matrix deviceToSource = sourceToDevice.inverted();
  const uint32_t alpha8 = uint32_t(std::lround(std::min(alpha, 1.0) * 255));
  // Every rectangle is checked before the first is painted, so a false result leaves the target
  // untouched and the caller can paint it all through cairo.
  bool whole = true;
  for (int i = 0; i < clips->num_rectangles; ++i) {
    const cairo_rectangle_t& r = clips->rectangles[i];
    // A clip edge inside a pixel would need a partial pixel: cairo does those.
    if (r.x != std::floor(r.x) || r.y != std::floor(r.y) || r.width != std::floor(r.width) ||
        r.height != std::floor(r.height))
      whole = false;
  }
  if (whole) {
    for (int i = 0; i < clips->num_rectangles; ++i) {
      const cairo_rectangle_t& r = clips->rectangles[i];
      const int x0 = std::max(bx0, int(r.x)), y0 = std::max(by0, int(r.y));
      const int x1 = std::min(bx1, int(r.x + r.width)), y1 = std::min(by1, int(r.y + r.height));
      if (x0 < x1 && y0 < y1) paintRect(src, dst, dstStride, offsetX, offsetY, x0, y0, x1, y1, deviceToSource, alpha8);
    }
    cairo_surface_mark_dirty(target);
  }
  cairo_rectangle_list_destroy(clips);
  return whole;
}

}  // namespace engine
