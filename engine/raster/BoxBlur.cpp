#include "engine/raster/BoxBlur.h"

#include <cmath>
#include <cstddef>
#include <cstring>
#include <utility>

namespace engine {

namespace {

// Each row is copied into a line with `radius + 1` outside pixels on either side, so the
// running sum needs no bounds checks; channels are a template argument so they unroll.
template <int C>
void horizontalPass(const float* src, float* dst, int w, int h, const BoxKernel& k, float outside) {
  const int r = k.radius, margin = r + 1;
  const float e = k.edge, inv = 1.f / (2 * r + 1 + 2 * e);
  std::vector<float> line(size_t(w + 2 * margin) * C, outside);
  for (int y = 0; y < h; ++y) {
    std::memcpy(line.data() + size_t(margin) * C, src + size_t(y) * w * C, sizeof(float) * w * C);
    float* d = dst + size_t(y) * w * C;
    float sum[C] = {};
    for (int x = -r; x <= r; ++x)
      for (int ch = 0; ch < C; ++ch) sum[ch] += line[size_t(x + margin) * C + ch];
    const float* centre = line.data() + size_t(margin) * C;
    for (int i = 0; i < w; ++i, centre += C, d += C) {
      const float *before = centre - std::ptrdiff_t(r + 1) * C, *after = centre + std::ptrdiff_t(r + 1) * C,
                  *leaving = centre - std::ptrdiff_t(r) * C;
      for (int ch = 0; ch < C; ++ch) {
        d[ch] = (sum[ch] + e * (before[ch] + after[ch])) * inv;
        sum[ch] += after[ch] - leaving[ch];
      }
    }
  }
}

// Walks down the rows keeping one running sum per column, so memory is read row by row.
void verticalPass(const float* src, float* dst, int w, int h, int c, const BoxKernel& k, float outside) {
  const int r = k.radius;
  const size_t n = size_t(w) * c;
  const float e = k.edge, inv = 1.f / (2 * r + 1 + 2 * e);
  std::vector<float> outsideRow(n, outside);
  std::vector<float> sums(n, 0.f);
  auto row = [&](int y) -> const float* { return (y < 0 || y >= h) ? outsideRow.data() : src + size_t(y) * n; };
  for (int j = -r; j <= r; ++j) {
    const float* s = row(j);
    for (size_t i = 0; i < n; ++i) sums[i] += s[i];
  }
  float* __restrict sum = sums.data();
  for (int y = 0; y < h; ++y) {
    float* __restrict d = dst + size_t(y) * n;
    const float* __restrict before = row(y - r - 1), * __restrict after = row(y + r + 1), * __restrict leaving = row(y - r);
    for (size_t i = 0; i < n; ++i) {
      d[i] = (sum[i] + e * (before[i] + after[i])) * inv;
      sum[i] += after[i] - leaving[i];
    }
  }
}

}  // namespace

BoxKernel BoxKernel::forWidth(double width) {
  BoxKernel k;
  if (!(width > 1)) return k;
  double half = (width - 1) / 2;
  k.radius = int(std::floor(half));
  k.edge = float(half - k.radius);
  if (k.edge < 1e-3f) k.edge = 0;
  return k;
}

int blurExtent(double width, int passes) { return passes <= 0 ? 0 : BoxKernel::forWidth(width).extent() * passes; }

void boxBlur(std::vector<float>& image, int width, int height, int channels, double blurX, double blurY, int passes,
             float outside) {
  if (width <= 0 || height <= 0 || passes <= 0) return;
  BoxKernel kx = BoxKernel::forWidth(blurX), ky = BoxKernel::forWidth(blurY);
  if (kx.isIdentity() && ky.isIdentity()) return;
  // Kept between calls: a fresh buffer of this size costs more in page faults than the blur.
  static thread_local std::vector<float> scratch;
  scratch.resize(image.size());
  for (int p = 0; p < passes; ++p) {
    if (!kx.isIdentity()) {
      if (channels == 4)
        horizontalPass<4>(image.data(), scratch.data(), width, height, kx, outside);
      else
        horizontalPass<1>(image.data(), scratch.data(), width, height, kx, outside);
      std::swap(image, scratch);
    }
    if (!ky.isIdentity()) {
      verticalPass(image.data(), scratch.data(), width, height, channels, ky, outside);
      std::swap(image, scratch);
    }
  }
}

}  // namespace engine
