/*
 * Creates ARGB32 image surfaces and reads or changes their pixels directly in memory. cairo stores
 * colours premultiplied by alpha while callers pass and receive straight ARGB, so values are
 * converted on the way in and out. Each pixel function goes through a PixelView, which flushes
 * cairo's pending drawing first, and those that write mark the surface dirty afterwards so that
 * cairo sees the change. A surface of another type or format is left alone and yields an empty
 * result.
 */
#include "engine/render/PixelOps.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

// Row access to an ARGB32 surface; cairo stores each pixel as a native-endian 0xAARRGGBB word.
struct PixelView {
  // Stays null when the surface cannot be accessed, which is what valid() reports; the view does
  // not own the surface, so it must not outlive it.
  uint8_t* data = nullptr;
  int width = 0, height = 0, stride = 0;

  explicit PixelView(cairo_surface_t* s) {
    if (!s || cairo_surface_get_type(s) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_image_surface_get_format(s) != CAIRO_FORMAT_ARGB32)
      return;
    cairo_surface_flush(s);
    data = cairo_image_surface_get_data(s);
    width = cairo_image_surface_get_width(s);
    height = cairo_image_surface_get_height(s);
    stride = cairo_image_surface_get_stride(s);
  }
  bool valid() const { return data != nullptr; }
  uint32_t* row(int y) const { return reinterpret_cast<uint32_t*>(data + size_t(y) * stride); }
};

inline uint32_t clampByte(double v) {
  if (v <= 0) return 0;
  if (v >= 255) return 255;
  // Adding a half before truncating rounds to nearest: 119.6 gives 120.
  return uint32_t(v + 0.5);
}

// Divides c * a by 255, rounded to nearest, without a division. For 200 and 128, t is 25728, t >>
// 8 is 100, and 25828 >> 8 gives 100 (exactly 100.39).
inline uint32_t mulDiv255(uint32_t c, uint32_t a) {
  uint32_t t = c * a + 128;
  return (t + (t >> 8)) >> 8;
}

}  // namespace

// Takes over the caller's reference without adding one, so the caller must not destroy the surface
// itself.
SurfacePtr adoptSurface(cairo_surface_t* surface) {
  if (!surface) return nullptr;
  return SurfacePtr(surface, cairo_surface_destroy);
}

SurfacePtr makeSurface(int w, int h) {
  if (w <= 0 || h <= 0) return nullptr;
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  // On failure cairo returns an error surface rather than null, so the status has to be checked.
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(s);
    return nullptr;
  }
  return adoptSurface(s);  // cairo clears new image surfaces to transparent
}

SurfacePtr copySurface(cairo_surface_t* source) {
  PixelView src(source);
  if (!src.valid()) return nullptr;
  SurfacePtr out = makeSurface(src.width, src.height);
  if (!out) return nullptr;
  PixelView dst(out.get());
  // Only the pixels of each row are copied, so the two strides need not agree.
  for (int y = 0; y < src.height; ++y) std::memcpy(dst.row(y), src.row(y), size_t(src.width) * 4);
  cairo_surface_mark_dirty(out.get());
  return out;
}

// Half-transparent red 0x80FF0000 becomes 0x80800000. At alpha 0 the colour is dropped and cannot
// be recovered later.
uint32_t premultiply(uint32_t argb) {
  uint32_t a = argb >> 24;
  if (a == 255) return argb;
  if (a == 0) return 0;
  uint32_t r = mulDiv255((argb >> 16) & 0xFF, a), g = mulDiv255((argb >> 8) & 0xFF, a),
           b = mulDiv255(argb & 0xFF, a);
  return (a << 24) | (r << 16) | (g << 8) | b;
}

uint32_t unpremultiply(uint32_t pixel) {
  uint32_t a = pixel >> 24;
  if (a == 255) return pixel;
  if (a == 0) return 0;
  // Adding a / 2 rounds to nearest, and the cap keeps a channel larger than its alpha from
  // spilling into the next one. With alpha 128, a stored 128 comes back as 255.
  auto un = [a](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
  return (a << 24) | (un((pixel >> 16) & 0xFF) << 16) | (un((pixel >> 8) & 0xFF) << 8) | un(pixel & 0xFF);
}

void applyColorTransform(cairo_surface_t* surface, const ColorTransform& t, bool includeTransparent) {
  PixelView v(surface);
  if (!v.valid() || t.isIdentity()) return;
  // Each channel's mapping depends only on its own value: look it up instead of computing it.
  std::array<uint8_t, 256> red, green, blue, alpha;
  // With a multiplier of 0.5 and an offset of 20, entry 200 holds 120. The tables work on straight
  // values, so pixels are unpremultiplied before the lookup.
  for (int i = 0; i < 256; ++i) {
    red[i] = uint8_t(clampByte(i * t.redMultiplier + t.redOffset));
    green[i] = uint8_t(clampByte(i * t.greenMultiplier + t.greenOffset));
    blue[i] = uint8_t(clampByte(i * t.blueMultiplier + t.blueOffset));
    alpha[i] = uint8_t(clampByte(i * t.alphaMultiplier + t.alphaOffset));
  }
  // Drawings are mostly runs of one colour: the last pixel's result is kept for the next.
  uint32_t lastIn = 0, lastOut = 0;
  // Needed because lastIn starts at 0, itself a possible pixel: without the flag, a leading
  // transparent pixel would match it and skip its transform when includeTransparent is set.
  bool haveLast = false;
  for (int y = 0; y < v.height; ++y) {
    uint32_t* row = v.row(y);
    for (int x = 0; x < v.width; ++x) {
      uint32_t p = row[x];
      // An alpha offset could make clear pixels visible, so they are changed only on request.
      if (p == 0 && !includeTransparent) continue;
      if (haveLast && p == lastIn) {
        row[x] = lastOut;
        continue;
      }
      uint32_t u = unpremultiply(p);
      uint32_t out = (uint32_t(alpha[u >> 24]) << 24) | (uint32_t(red[(u >> 16) & 0xFF]) << 16) |
                     (uint32_t(green[(u >> 8) & 0xFF]) << 8) | blue[u & 0xFF];
      lastIn = p, lastOut = premultiply(out), haveLast = true;
      row[x] = lastOut;
    }
  }
  cairo_surface_mark_dirty(surface);
}

// Finds the smallest box around the pixels whose masked straight colour equals color, or differs
// from it when findColor is false. Only the pixel is masked, so color must have no bits outside
// mask for anything to match.
Rectangle colorBoundsRect(cairo_surface_t* surface, uint32_t mask, uint32_t color, bool findColor) {
  PixelView v(surface);
  if (!v.valid()) return {};
  int minX = v.width, minY = v.height, maxX = -1, maxY = -1;
  uint32_t lastPixel = 0;
  // Matches the starting lastPixel of 0, so the cached answer is already right if the first pixel
  // is clear.
  bool lastMatch = (unpremultiply(0) & mask) == color;
  for (int y = 0; y < v.height; ++y) {
    const uint32_t* row = v.row(y);
    for (int x = 0; x < v.width; ++x) {
      if (row[x] != lastPixel) lastPixel = row[x], lastMatch = (unpremultiply(row[x]) & mask) == color;
      if (lastMatch != findColor) continue;
      minX = std::min(minX, x), maxX = std::max(maxX, x);
      minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
  }
  // maxX is still -1 when no pixel qualified.
  if (maxX < 0) return {};
  // Both extremes are inclusive, hence the 1: columns 3 to 5 are 3 wide.
  return {double(minX), double(minY), double(maxX - minX + 1), double(maxY - minY + 1)};
}

uint32_t getPixel32(cairo_surface_t* surface, int x, int y) {
  PixelView v(surface);
  // Outside the surface the answer is 0, the same as for a transparent pixel.
  if (!v.valid() || x < 0 || y < 0 || x >= v.width || y >= v.height) return 0;
  return unpremultiply(v.row(y)[x]);
}

void setPixel32(cairo_surface_t* surface, int x, int y, uint32_t argb) {
  PixelView v(surface);
  if (!v.valid() || x < 0 || y < 0 || x >= v.width || y >= v.height) return;
  v.row(y)[x] = premultiply(argb);
  cairo_surface_mark_dirty(surface);
}

// Overwrites the pixels, alpha included, rather than blending over them.
void fillRect(cairo_surface_t* surface, const Rectangle& rect, uint32_t argb) {
  PixelView v(surface);
  if (!v.valid()) return;
  // Edges are rounded and then clipped to the surface, so rectangles that share an edge neither
  // overlap nor leave a gap.
  int x0 = std::max(0, int(std::lround(rect.x))), y0 = std::max(0, int(std::lround(rect.y)));
  int x1 = std::min(v.width, int(std::lround(rect.right()))), y1 = std::min(v.height, int(std::lround(rect.bottom())));
  uint32_t p = premultiply(argb);
  // The max turns a rectangle wholly off to one side into an empty range instead of a reversed
  // one.
  for (int y = y0; y < y1; ++y) std::fill(v.row(y) + x0, v.row(y) + std::max(x0, x1), p);
  cairo_surface_mark_dirty(surface);
}

}  // namespace engine
