#include "engine/raster/FilterEffects.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/raster/BoxBlur.h"

namespace engine {

namespace {

// Read access to an ARGB32 image surface.
struct Pixels {
  const uint8_t* data;
  int width, height, stride;
  explicit Pixels(cairo_surface_t* s) {
    cairo_surface_flush(s);
    data = cairo_image_surface_get_data(s);
    width = cairo_image_surface_get_width(s);
    height = cairo_image_surface_get_height(s);
    stride = cairo_image_surface_get_stride(s);
  }
  const uint32_t* row(int y) const { return reinterpret_cast<const uint32_t*>(data + size_t(y) * stride); }
};

// Write access to a freshly made surface; marks it dirty when done.
struct Output {
  SurfacePtr surface;
  uint8_t* data = nullptr;
  int width = 0, height = 0, stride = 0;
  Output(int w, int h) : surface(makeSurface(w, h)) {
    if (!surface) return;
    data = cairo_image_surface_get_data(surface.get());
    width = w, height = h;
    stride = cairo_image_surface_get_stride(surface.get());
  }
  uint32_t* row(int y) const { return reinterpret_cast<uint32_t*>(data + size_t(y) * stride); }
  SurfacePtr finish() {
    if (surface) cairo_surface_mark_dirty(surface.get());
    return surface;
  }
};

inline uint32_t toByte(float v) {
  if (v <= 0) return 0;
  if (v >= 255) return 255;
  return uint32_t(v + 0.5f);
}

int passesFor(int quality) { return std::clamp(quality, 0, 15); }

// Everything a glow or a drop shadow needs, in device pixels.
struct GlowParams {
  uint32_t color;
  double alpha, blurX, blurY, strength;
  int passes, dx, dy;
  bool inner, knockout, hideObject;
};

// The glow's blurred shape over the output, with the margin (mx, my) it may have beyond it on
// each side and its row length.
struct BlurredShape {
  const std::vector<float>& alpha;
  int mx, my, width;
};

BlurredShape blurredShape(const GlowParams& g, const Pixels& src, const Padding& pad, int W, int H) {
  // The shape to blur is the object's alpha (outer) or its inverse (inner: the outside
  // creeping in), moved by the shadow offset; beyond the source it is empty resp. full.
  // An inner shape gets a margin wide enough for the moved, blurred object to reach past
  // the image's border; an outer one already fits in the padding.
  const float outside = g.inner ? 255.f : 0.f;
  const int mx = g.inner ? blurExtent(g.blurX, g.passes) + std::abs(g.dx) : 0;
  const int my = g.inner ? blurExtent(g.blurY, g.passes) + std::abs(g.dy) : 0;
  const int SW = W + 2 * mx, SH = H + 2 * my;
  static thread_local std::vector<float> shape;  // reused: see boxBlur
  shape.assign(size_t(SW) * SH, outside);
  const int ox = mx + pad.left + g.dx, oy = my + pad.top + g.dy;
  for (int y = 0; y < src.height; ++y) {
    int ty = y + oy;
    if (ty < 0 || ty >= SH) continue;
    const uint32_t* s = src.row(y);
    float* d = shape.data() + size_t(ty) * SW;
    int x0 = std::max(0, -ox), x1 = std::min(src.width, SW - ox);
    for (int x = x0; x < x1; ++x) {
      float a = float(s[x] >> 24);
      d[x + ox] = g.inner ? 255.f - a : a;
    }
  }
  boxBlur(shape, SW, SH, 1, g.blurX, g.blurY, g.passes, outside);
  return {shape, mx, my, SW};
}

// The glow's colour and how its blurred alpha turns into coverage.
struct GlowInk {
  float coverage, maxCover, r, g, b;
  explicit GlowInk(const GlowParams& p)
      // Strength scales the blurred alpha (clamped), alpha scales the colour's coverage.
      : coverage(float(p.alpha * p.strength / 255.0)),
        maxCover(float(std::clamp(p.alpha, 0.0, 1.0))),
        r(float((p.color >> 16) & 0xFF)),
        g(float((p.color >> 8) & 0xFF)),
        b(float(p.color & 0xFF)) {}
};

// One output pixel where the glow has some alpha: the glow's colour and the object mixed.
uint32_t glowPixel(const GlowParams& g, const GlowInk& ink, float shapeAlpha, uint32_t obj) {
  float objA = float(obj >> 24) / 255.f;
  float G = std::clamp(shapeAlpha * ink.coverage, 0.f, ink.maxCover);  // the glow's own alpha, 0..1
  float glowK, objK;  // how much of the glow colour and of the object end up in the pixel
  if (g.inner) {
    glowK = G * objA;  // the glow shows only inside the object
    objK = (g.knockout || g.hideObject) ? 0.f : 1.f - G;
  } else if (g.knockout) {
    glowK = G * (1.f - objA), objK = 0.f;
  } else if (g.hideObject) {
    glowK = G, objK = 0.f;
  } else {
    glowK = G * (1.f - objA), objK = 1.f;  // the object over its glow
  }
  if (glowK <= 0.f && objK == 1.f) return obj;
  float oa = float(obj >> 24), orr = float((obj >> 16) & 0xFF), og = float((obj >> 8) & 0xFF), ob = float(obj & 0xFF);
  uint32_t A = toByte(255.f * glowK + oa * objK);
  uint32_t R = std::min(A, toByte(ink.r * glowK + orr * objK));
  uint32_t Gc = std::min(A, toByte(ink.g * glowK + og * objK));
  uint32_t B = std::min(A, toByte(ink.b * glowK + ob * objK));
  return (A << 24) | (R << 16) | (Gc << 8) | B;
}

SurfacePtr renderGlow(const GlowParams& g, cairo_surface_t* source, const Padding& pad) {
  Pixels src(source);
  Output out(src.width + pad.left + pad.right, src.height + pad.top + pad.bottom);
  if (!out.surface) return nullptr;
  const int W = out.width, H = out.height;
  const BlurredShape shape = blurredShape(g, src, pad, W, H);
  const GlowInk ink(g);
  for (int y = 0; y < H; ++y) {
    uint32_t* o = out.row(y);
    const float* a = shape.alpha.data() + size_t(y + shape.my) * shape.width + shape.mx;
    int sy = y - pad.top;
    const uint32_t* s = (sy >= 0 && sy < src.height) ? src.row(sy) : nullptr;
    for (int x = 0; x < W; ++x) {
      int sx = x - pad.left;
      uint32_t obj = (s && sx >= 0 && sx < src.width) ? s[sx] : 0;
      // Most pixels are empty or plainly the object: no arithmetic for them.
      if (a[x] <= 0.f && !g.inner) {
        if (obj && !g.knockout && !g.hideObject) o[x] = obj;
        continue;
      }
      if (obj >= 0xFF000000u && !g.inner && !g.knockout && !g.hideObject) {
        o[x] = obj;
        continue;
      }
      o[x] = glowPixel(g, ink, a[x], obj);
    }
  }
  return out.finish();
}

}  // namespace

void dropShadowOffset(const DropShadowFilter& f, double scale, int* dx, int* dy) {
  double rad = f.angle * std::numbers::pi / 180.0;
  *dx = int(std::lround(std::cos(rad) * f.distance * scale));
  *dy = int(std::lround(std::sin(rad) * f.distance * scale));
}

SurfacePtr applyGlow(const GlowFilter& f, cairo_surface_t* source, double scale, const Padding& pad) {
  GlowParams g{f.color, f.alpha, f.blurX * scale, f.blurY * scale, f.strength, passesFor(f.quality),
               0,       0,       f.inner,         f.knockout,      false};
  return renderGlow(g, source, pad);
}

SurfacePtr applyDropShadow(const DropShadowFilter& f, cairo_surface_t* source, double scale, const Padding& pad) {
  GlowParams g{f.color, f.alpha, f.blurX * scale, f.blurY * scale, f.strength,  passesFor(f.quality),
               0,       0,       f.inner,         f.knockout,      f.hideObject};
  dropShadowOffset(f, scale, &g.dx, &g.dy);
  return renderGlow(g, source, pad);
}

SurfacePtr applyBlur(const BlurFilter& f, cairo_surface_t* source, double scale, const Padding& pad) {
  Pixels src(source);
  Output out(src.width + pad.left + pad.right, src.height + pad.top + pad.bottom);
  if (!out.surface) return nullptr;
  const int W = out.width, H = out.height;
  // Premultiplied channels blur correctly as they are: colour is weighted by coverage.
  static thread_local std::vector<float> image;  // reused: see boxBlur
  image.assign(size_t(W) * H * 4, 0.f);
  for (int y = 0; y < src.height; ++y) {
    const uint32_t* s = src.row(y);
    float* d = image.data() + (size_t(y + pad.top) * W + pad.left) * 4;
    for (int x = 0; x < src.width; ++x, d += 4) {
      uint32_t p = s[x];
      d[0] = float(p >> 24), d[1] = float((p >> 16) & 0xFF), d[2] = float((p >> 8) & 0xFF), d[3] = float(p & 0xFF);
    }
  }
  boxBlur(image, W, H, 4, f.blurX * scale, f.blurY * scale, passesFor(f.quality));
  for (int y = 0; y < H; ++y) {
    uint32_t* o = out.row(y);
    const float* s = image.data() + size_t(y) * W * 4;
    for (int x = 0; x < W; ++x, s += 4) {
      uint32_t A = toByte(s[0]);
      o[x] =
          (A << 24) | (std::min(A, toByte(s[1])) << 16) | (std::min(A, toByte(s[2])) << 8) | std::min(A, toByte(s[3]));
    }
  }
  return out.finish();
}

SurfacePtr applyColorMatrix(const ColorMatrixFilter& f, cairo_surface_t* source, const Padding& pad) {
  Pixels src(source);
  Output out(src.width + pad.left + pad.right, src.height + pad.top + pad.bottom);
  if (!out.surface) return nullptr;
  const auto& m = f.matrix;
  auto apply = [&m](uint32_t pixel) {
    uint32_t u = unpremultiply(pixel);
    double a = u >> 24, r = (u >> 16) & 0xFF, g = (u >> 8) & 0xFF, b = u & 0xFF;
    auto channel = [&](int i) {
      return uint32_t(toByte(float(m[i] * r + m[i + 1] * g + m[i + 2] * b + m[i + 3] * a + m[i + 4])));
    };
    return premultiply((channel(15) << 24) | (channel(0) << 16) | (channel(5) << 8) | channel(10));
  };
  // Pictures are mostly clear pixels and runs of one colour: each distinct pixel is worked out
  // once per run.
  const uint32_t clear = apply(0);
  for (int y = 0; y < src.height; ++y) {
    const uint32_t* s = src.row(y);
    uint32_t* o = out.row(y + pad.top) + pad.left;
    uint32_t last = 0, lastOut = clear;
    for (int x = 0; x < src.width; ++x) {
      if (s[x] != last) last = s[x], lastOut = apply(last);
      o[x] = lastOut;
    }
  }
  return out.finish();
}

}  // namespace engine
