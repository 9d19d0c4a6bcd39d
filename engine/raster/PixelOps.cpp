#include "engine/raster/PixelOps.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>

namespace engine {

namespace {

// Row access to an ARGB32 surface; cairo stores each pixel as a native-endian 0xAARRGGBB word.
struct PixelView {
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

// x / 255, rounded, for x up to 255 * 255.
inline uint32_t div255(uint32_t x) {
  x += 128;
  return (x + (x >> 8)) >> 8;
}

inline uint32_t mulDiv255(uint32_t c, uint32_t a) { return div255(c * a); }

// unpremultiply, inlined into the loops over pixels.
inline uint32_t unpremultiplied(uint32_t pixel) {
  uint32_t a = pixel >> 24;
  if (a == 255) return pixel;
  if (a == 0) return 0;
  auto un = [a](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
  return (a << 24) | (un((pixel >> 16) & 0xFF) << 16) | (un((pixel >> 8) & 0xFF) << 8) | un(pixel & 0xFF);
}

}  // namespace

SurfacePtr adoptSurface(cairo_surface_t* surface) {
  if (!surface) return nullptr;
  return SurfacePtr(surface, cairo_surface_destroy);
}

SurfacePtr makeSurface(int w, int h) {
  if (w <= 0 || h <= 0) return nullptr;
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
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
  for (int y = 0; y < src.height; ++y) std::memcpy(dst.row(y), src.row(y), size_t(src.width) * 4);
  cairo_surface_mark_dirty(out.get());
  return out;
}

SurfacePtr halveSurface(cairo_surface_t* source) {
  PixelView src(source);
  if (!src.valid()) return nullptr;
  const int w = (src.width + 1) / 2, h = (src.height + 1) / 2;
  SurfacePtr out = makeSurface(w, h);
  if (!out) return nullptr;
  PixelView dst(out.get());
  for (int y = 0; y < h; ++y) {
    const uint32_t* top = src.row(2 * y);
    const uint32_t* bottom = 2 * y + 1 < src.height ? src.row(2 * y + 1) : nullptr;
    uint32_t* row = dst.row(y);
    for (int x = 0; x < w; ++x) {
      const bool right = 2 * x + 1 < src.width;
      const std::ptrdiff_t left = 2 * std::ptrdiff_t(x);
      const uint32_t quad[4] = {top[left], right ? top[left + 1] : 0, bottom ? bottom[left] : 0,
                                bottom && right ? bottom[left + 1] : 0};
      uint32_t pixel = 0;
      for (int shift = 0; shift < 32; shift += 8) {
        uint32_t sum = 2;
        for (uint32_t p : quad) sum += (p >> shift) & 0xFF;
        pixel |= (sum >> 2) << shift;
      }
      row[x] = pixel;
    }
  }
  cairo_surface_mark_dirty(out.get());
  return out;
}

uint32_t premultiply(uint32_t argb) {
  uint32_t a = argb >> 24;
  if (a == 255) return argb;
  if (a == 0) return 0;
  uint32_t r = mulDiv255((argb >> 16) & 0xFF, a), g = mulDiv255((argb >> 8) & 0xFF, a), b = mulDiv255(argb & 0xFF, a);
  return (a << 24) | (r << 16) | (g << 8) | b;
}

uint32_t unpremultiply(uint32_t pixel) { return unpremultiplied(pixel); }

namespace {

// The whole pixels a rectangle touches, clipped to the view.
struct PixelArea {
  int x0, y0, x1, y1;
};

PixelArea clipArea(const PixelView& v, const Rectangle& r) {
  const int x0 = std::clamp(int(std::floor(r.x)), 0, v.width);
  const int y0 = std::clamp(int(std::floor(r.y)), 0, v.height);
  return {x0, y0, std::clamp(int(std::ceil(r.right())), x0, v.width),
          std::clamp(int(std::ceil(r.bottom())), y0, v.height)};
}

// The mapping of one channel, c * multiplier + offset clamped to 0..255 and rounded, for every c.
// It only rises or only falls, so it is flat when its ends agree, as in a tint to one colour.
void channelTable(std::array<uint8_t, 256>& table, double multiplier, double offset) {
  auto map = [=](int c) { return uint8_t(std::min(std::max(c * multiplier + offset, 0.0), 255.0) + 0.5); };
  if (map(0) == map(255)) return table.fill(map(0));
  for (int c = 0; c < 256; ++c) table[c] = map(c);
}

void transformPixels(const PixelView& v, const PixelArea& area, const ColorTransform& t, bool includeTransparent) {
  // Each channel's mapping depends only on its own value: look it up instead of computing it.
  std::array<uint8_t, 256> red, green, blue, alpha;
  channelTable(red, t.redMultiplier, t.redOffset);
  channelTable(green, t.greenMultiplier, t.greenOffset);
  channelTable(blue, t.blueMultiplier, t.blueOffset);
  channelTable(alpha, t.alphaMultiplier, t.alphaOffset);
  auto flat = [](const std::array<uint8_t, 256>& table) { return table[0] == table[255]; };
  const bool flatColour = flat(red) && flat(green) && flat(blue);
  if (flatColour && flat(alpha)) {
    // Every pixel becomes one colour (a hit test's red or white): a select, with no branch to miss
    // at each edge of the drawing.
    const uint32_t one =
        premultiply(uint32_t(alpha[0]) << 24 | uint32_t(red[0]) << 16 | uint32_t(green[0]) << 8 | blue[0]);
    for (int y = area.y0; y < area.y1; ++y) {
      uint32_t* row = v.row(y);
      if (includeTransparent)
        std::fill(row + area.x0, row + area.x1, one);
      else
        for (int x = area.x0; x < area.x1; ++x) row[x] = row[x] != 0 ? one : 0;
    }
    return;
  }
  // A tint to one flat colour gives every pixel of one alpha the same result: only alpha is
  // read, and nothing is unpremultiplied.
  const uint32_t readMask = flatColour ? 0xFF000000u : 0xFFFFFFFFu;
  // Drawings are mostly runs of one colour: the last pixel's result is kept for the next.
  uint32_t lastIn = 0, lastOut = 0;
  bool haveLast = false;
  for (int y = area.y0; y < area.y1; ++y) {
    uint32_t* row = v.row(y);
    for (int x = area.x0; x < area.x1; ++x) {
      uint32_t p = row[x];
      if (p == 0 && !includeTransparent) continue;
      p &= readMask;
      if (haveLast && p == lastIn) {
        row[x] = lastOut;
        continue;
      }
      uint32_t u = unpremultiplied(p);
      uint32_t out = (uint32_t(alpha[u >> 24]) << 24) | (uint32_t(red[(u >> 16) & 0xFF]) << 16) |
                     (uint32_t(green[(u >> 8) & 0xFF]) << 8) | blue[u & 0xFF];
      lastIn = p, lastOut = premultiply(out), haveLast = true;
      row[x] = lastOut;
    }
  }
}

// One premultiplied pixel s composited onto d with the difference operator, in the integer
// arithmetic of pixman's separable blend modes, so that the result is the same to the bit.
inline uint32_t difference(uint32_t s, uint32_t d) {
  const uint32_t sa = s >> 24, da = d >> 24;
  if ((sa & da) == 255) {
    // Both opaque, the common case: each channel is the distance between the two.
    auto dist = [s, d](int shift) {
      int c = int((s >> shift) & 0xFF) - int((d >> shift) & 0xFF);
      return uint32_t(c < 0 ? -c : c) << shift;
    };
    return 0xFF000000u | dist(16) | dist(8) | dist(0);
  }
  uint32_t out = div255(255 * (sa + da) - sa * da) << 24;
  for (int shift = 0; shift <= 16; shift += 8) {
    const int32_t sc = int32_t((s >> shift) & 0xFF), dc = int32_t((d >> shift) & 0xFF);
    const int32_t dcSa = dc * int32_t(sa), scDa = sc * int32_t(da);
    int32_t c = (255 - int32_t(sa)) * dc + (255 - int32_t(da)) * sc + (dcSa > scDa ? dcSa - scDa : scDa - dcSa);
    out |= div255(uint32_t(std::clamp(c, 0, 255 * 255))) << shift;
  }
  return out;
}

}  // namespace

void applyColorTransform(cairo_surface_t* surface, const ColorTransform& t, bool includeTransparent) {
  PixelView v(surface);
  if (!v.valid() || t.isIdentity()) return;
  transformPixels(v, {0, 0, v.width, v.height}, t, includeTransparent);
  cairo_surface_mark_dirty(surface);
}

void applyColorTransform(cairo_surface_t* surface, const ColorTransform& t, const Rectangle& area,
                         bool includeTransparent) {
  PixelView v(surface);
  if (!v.valid() || t.isIdentity()) return;
  transformPixels(v, clipArea(v, area), t, includeTransparent);
  cairo_surface_mark_dirty(surface);
}

bool isClear(cairo_surface_t* surface, const Rectangle& area) {
  PixelView v(surface);
  if (!v.valid()) return true;
  const PixelArea a = clipArea(v, area);
  for (int y = a.y0; y < a.y1; ++y) {
    const uint32_t* row = v.row(y);
    uint32_t any = 0;
    for (int x = a.x0; x < a.x1; ++x) any |= row[x];
    if (any) return false;
  }
  return true;
}

void blendDifference(cairo_surface_t* target, cairo_surface_t* source, int x, int y) {
  PixelView dst(target), src(source);
  if (!dst.valid() || !src.valid()) return;
  const int x0 = std::max(0, x), y0 = std::max(0, y);
  const int x1 = std::min(dst.width, x + src.width), y1 = std::min(dst.height, y + src.height);
  for (int ty = y0; ty < y1; ++ty) {
    const uint32_t* from = src.row(ty - y) - x;
    uint32_t* to = dst.row(ty);
    for (int tx = x0; tx < x1; ++tx)
      if (from[tx] != 0) to[tx] = difference(from[tx], to[tx]);  // nothing drawn leaves the target as it is
  }
  cairo_surface_mark_dirty(target);
}

Rectangle colorBoundsRect(cairo_surface_t* surface, uint32_t mask, uint32_t color, bool findColor) {
  PixelView v(surface);
  if (!v.valid()) return {};
  uint32_t lastPixel = 0;
  bool lastMatch = (unpremultiplied(0) & mask) == color;
  auto found = [&](uint32_t p) {
    if (p != lastPixel) lastPixel = p, lastMatch = (unpremultiplied(p) & mask) == color;
    return lastMatch == findColor;
  };
  // Each row is searched from the left for its first match and from the right for its last.
  int minX = v.width, minY = -1, maxX = -1, maxY = -1;
  for (int y = 0; y < v.height; ++y) {
    const uint32_t* row = v.row(y);
    int first = 0;
    while (first < v.width && !found(row[first])) ++first;
    if (first == v.width) continue;
    int last = v.width - 1;
    while (last > std::max(first, maxX) && !found(row[last])) --last;
    if (minY < 0) minY = y;
    maxY = y;
    minX = std::min(minX, first), maxX = std::max(maxX, last);
  }
  if (maxY < 0) return {};
  return {double(minX), double(minY), double(maxX - minX + 1), double(maxY - minY + 1)};
}

uint32_t getPixel32(cairo_surface_t* surface, int x, int y) {
  PixelView v(surface);
  if (!v.valid() || x < 0 || y < 0 || x >= v.width || y >= v.height) return 0;
  return unpremultiply(v.row(y)[x]);
}

void setPixel32(cairo_surface_t* surface, int x, int y, uint32_t argb) {
  PixelView v(surface);
  if (!v.valid() || x < 0 || y < 0 || x >= v.width || y >= v.height) return;
  v.row(y)[x] = premultiply(argb);
  cairo_surface_mark_dirty(surface);
}

void fillRect(cairo_surface_t* surface, const Rectangle& rect, uint32_t argb) {
  PixelView v(surface);
  if (!v.valid()) return;
  int x0 = std::max(0, int(std::lround(rect.x))), y0 = std::max(0, int(std::lround(rect.y)));
  int x1 = std::min(v.width, int(std::lround(rect.right()))), y1 = std::min(v.height, int(std::lround(rect.bottom())));
  uint32_t p = premultiply(argb);
  for (int y = y0; y < y1; ++y) std::fill(v.row(y) + x0, v.row(y) + std::max(x0, x1), p);
  cairo_surface_mark_dirty(surface);
}

}  // namespace engine
