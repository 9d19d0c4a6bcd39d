#include "engine/raster/TurnedPaint.h"

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

#include "engine/raster/InkHull.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#if defined(__GNUC__)
#include <immintrin.h>
#endif
#endif

namespace engine {

namespace {

// Sample positions are fixed point with 16 fractional bits; a weight is the top 8 of them.
constexpr int kFraction = 16;
constexpr int64_t kOne = int64_t(1) << kFraction;
constexpr uint32_t kRB = 0x00FF00FF;

// a + (b - a) * w / 256 on all four channels at once, w in 0..256, rounded down.
inline uint32_t lerp(uint32_t a, uint32_t b, uint32_t w) {
  const uint32_t rb = (((a & kRB) * (256 - w) + (b & kRB) * w) >> 8) & kRB;
  const uint32_t ag = ((((a >> 8) & kRB) * (256 - w) + ((b >> 8) & kRB) * w)) & ~kRB;
  return rb | ag;
}

// Every channel times m / 255, rounded.
inline uint32_t scale(uint32_t x, uint32_t m) {
  uint32_t rb = (x & kRB) * m + 0x00800080;
  rb = ((rb + ((rb >> 8) & kRB)) >> 8) & kRB;
  uint32_t ag = ((x >> 8) & kRB) * m + 0x00800080;
  ag = (ag + ((ag >> 8) & kRB)) & ~kRB;
  return rb | ag;
}

struct Source {
  const uint32_t* pixels;
  int pitch, width, height;  // pitch: pixels from one row to the next
  uint32_t at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    return pixels[int64_t(y) * pitch + x];
  }
};

// One device row's walk through the source: pixel x samples at (u0 + x * du, v0 + x * dv),
// counted from the row's own x = 0, so that a pixel's sample does not depend on where the clip
// around it starts.
struct Walk {
  int64_t u0, v0, du, dv;
  int64_t u(int64_t x) const { return u0 + x * du; }
  int64_t v(int64_t x) const { return v0 + x * dv; }
};

// std::llround (halves away from 0) for |x| < 2^52, inline: x less its whole part is exact.
inline int64_t roundToInt(double x) {
  const int64_t whole = int64_t(x);
  const double rest = x - double(whole);
  return whole + (rest >= 0.5) - (rest <= -0.5);
}

// Rounds a / b down, b > 0.
inline int64_t floorDiv(int64_t a, int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// Narrows [*from, *to) to the x whose p0 + x * dp lies in [lo, hi).
void narrow(int64_t p0, int64_t dp, int64_t lo, int64_t hi, int64_t* from, int64_t* to) {
  int64_t first, end;
  if (dp == 0) {
    if (p0 >= lo && p0 < hi) return;
    first = end = *from;
  } else if (dp > 0) {
    first = -floorDiv(p0 - lo, dp), end = -floorDiv(p0 - hi, dp);
  } else {
    first = floorDiv(p0 - hi, -dp) + 1, end = floorDiv(p0 - lo, -dp) + 1;
  }
  *from = std::max(*from, first), *to = std::min(*to, end);
}

// The bilinear blend of four texels at the sample's fraction, then `alpha8` / 255 of it over *d.
inline void blendOver(uint32_t* d, uint32_t t00, uint32_t t10, uint32_t t01, uint32_t t11, int64_t u, int64_t v,
                      uint32_t alpha8) {
  if ((t00 | t10 | t01 | t11) == 0) return;
  const uint32_t wu = uint32_t((u >> 8) & 0xFF), wv = uint32_t((v >> 8) & 0xFF);
  uint32_t s = lerp(lerp(t00, t10, wu), lerp(t01, t11, wu), wv);
  if (alpha8 != 255) s = scale(s, alpha8);
  const uint32_t sa = s >> 24;
  if (sa == 0) return;
  *d = sa == 255 ? s : s + scale(*d, 255 - sa);
}

// Pixels some of whose four texels lie off the source, where they count as clear.
void paintEdge(const Source& src, uint32_t* row, int64_t from, int64_t to, const Walk& w, uint32_t alpha8) {
  for (int64_t x = from; x < to; ++x) {
    const int64_t u = w.u(x), v = w.v(x);
    const int iu = int(u >> kFraction), iv = int(v >> kFraction);
    blendOver(row + x, src.at(iu, iv), src.at(iu + 1, iv), src.at(iu, iv + 1), src.at(iu + 1, iv + 1), u, v, alpha8);
  }
}

// Pixels whose four texels all lie on the source.
void paintInside(const Source& src, uint32_t* row, int64_t from, int64_t to, const Walk& w, uint32_t alpha8) {
  for (int64_t x = from; x < to; ++x) {
    const int64_t u = w.u(x), v = w.v(x);
    const uint32_t* p = src.pixels + (v >> kFraction) * src.pitch + (u >> kFraction);
    blendOver(row + x, p[0], p[1], p[src.pitch], p[src.pitch + 1], u, v, alpha8);
  }
}

#if defined(__SSE2__)

// Every 16-bit channel times m / 255, rounded: (t + (t >> 8)) >> 8 is (t * 257) >> 16.
inline __m128i scale16(__m128i x, __m128i m) {
  return _mm_mulhi_epu16(_mm_add_epi16(_mm_mullo_epi16(x, m), _mm_set1_epi16(0x80)), _mm_set1_epi16(257));
}

// a + (b - a) * w / 256 rounded down on 16-bit channels, w given as w << 7: pmulhw of 2 (b - a)
// by it is that floor exactly, and both stay inside a signed 16-bit lane.
inline __m128i lerp16(__m128i a, __m128i b, __m128i w7) {
  return _mm_add_epi16(a, _mm_mulhi_epi16(_mm_slli_epi16(_mm_sub_epi16(b, a), 1), w7));
}

inline __m128i loadPair(const uint32_t* p) { return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)); }

// The same pixels as paintInside, four at a time, on 16-bit channels: the same arithmetic, so
// the same bytes. Sources too large for 16-bit texel coordinates go to paintInside.
void paintInsideSse2(const Source& src, uint32_t* row, int64_t from, int64_t to, const Walk& w, uint32_t alpha8) {
  int64_t x = from;
  if (src.width < 32768 && src.height < 32768 && src.pitch < 32768 && to - from >= 4) {
    // Inside the source both coordinates fit 32-bit lanes, and steps wrap back into them.
    __m128i u = _mm_setr_epi32(int32_t(w.u(x)), int32_t(w.u(x + 1)), int32_t(w.u(x + 2)), int32_t(w.u(x + 3)));
    __m128i v = _mm_setr_epi32(int32_t(w.v(x)), int32_t(w.v(x + 1)), int32_t(w.v(x + 2)), int32_t(w.v(x + 3)));
    const __m128i stepU = _mm_set1_epi32(int32_t(uint32_t(4 * w.du))),
                  stepV = _mm_set1_epi32(int32_t(uint32_t(4 * w.dv)));
    const __m128i highHalf = _mm_set1_epi32(int32_t(0xFFFF0000u)), weightBits = _mm_set1_epi32(0x7F80);
    const __m128i pitch = _mm_set1_epi32((src.pitch << 16) | 1);
    const __m128i zero = _mm_setzero_si128(), colour = _mm_set1_epi32(0x00FFFFFF), ones = _mm_set1_epi32(-1);
    const __m128i alpha = _mm_set1_epi16(int16_t(alpha8)), low8 = _mm_set1_epi16(0xFF);
    alignas(16) int32_t at[4];
    for (; x + 4 <= to; x += 4, u = _mm_add_epi32(u, stepU), v = _mm_add_epi32(v, stepV)) {
      // Texel offsets iv * pitch + iu: the two 16-bit halves of one lane times (1, pitch).
      _mm_store_si128(reinterpret_cast<__m128i*>(at),
                      _mm_madd_epi16(_mm_or_si128(_mm_srli_epi32(u, 16), _mm_and_si128(v, highHalf)), pitch));
      const uint32_t *p0 = src.pixels + at[0], *p1 = src.pixels + at[1], *p2 = src.pixels + at[2],
                     *p3 = src.pixels + at[3];
      const __m128i top01 = _mm_unpacklo_epi32(loadPair(p0), loadPair(p1));
      const __m128i top23 = _mm_unpacklo_epi32(loadPair(p2), loadPair(p3));
      const __m128i bottom01 = _mm_unpacklo_epi32(loadPair(p0 + src.pitch), loadPair(p1 + src.pitch));
      const __m128i bottom23 = _mm_unpacklo_epi32(loadPair(p2 + src.pitch), loadPair(p3 + src.pitch));
      const __m128i any = _mm_or_si128(_mm_or_si128(top01, top23), _mm_or_si128(bottom01, bottom23));
      if (_mm_movemask_epi8(_mm_cmpeq_epi32(any, zero)) == 0xFFFF) continue;  // all clear
      const __m128i t00 = _mm_unpacklo_epi64(top01, top23), t10 = _mm_unpackhi_epi64(top01, top23);
      const __m128i t01 = _mm_unpacklo_epi64(bottom01, bottom23), t11 = _mm_unpackhi_epi64(bottom01, bottom23);
      // Each pixel's weights << 7 on all four of its channels.
      __m128i wu = _mm_and_si128(_mm_srli_epi32(u, 1), weightBits),
              wv = _mm_and_si128(_mm_srli_epi32(v, 1), weightBits);
      wu = _mm_or_si128(wu, _mm_slli_epi32(wu, 16)), wv = _mm_or_si128(wv, _mm_slli_epi32(wv, 16));
      const __m128i wuLow = _mm_unpacklo_epi32(wu, wu), wuHigh = _mm_unpackhi_epi32(wu, wu);
      const __m128i wvLow = _mm_unpacklo_epi32(wv, wv), wvHigh = _mm_unpackhi_epi32(wv, wv);
      __m128i low = lerp16(lerp16(_mm_unpacklo_epi8(t00, zero), _mm_unpacklo_epi8(t10, zero), wuLow),
                           lerp16(_mm_unpacklo_epi8(t01, zero), _mm_unpacklo_epi8(t11, zero), wuLow), wvLow);
      __m128i high = lerp16(lerp16(_mm_unpackhi_epi8(t00, zero), _mm_unpackhi_epi8(t10, zero), wuHigh),
                            lerp16(_mm_unpackhi_epi8(t01, zero), _mm_unpackhi_epi8(t11, zero), wuHigh), wvHigh);
      if (alpha8 != 255) low = scale16(low, alpha), high = scale16(high, alpha);
      const __m128i s = _mm_packus_epi16(low, high);
      auto* d = reinterpret_cast<__m128i*>(row + x);
      if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_or_si128(s, colour), ones)) == 0xFFFF) {
        _mm_storeu_si128(d, s);  // all four opaque
        continue;
      }
      // Over: s + d * (255 - sa) / 255, which leaves d as it was where s is clear.
      const __m128i under = _mm_loadu_si128(d);
      const __m128i inverseLow = _mm_xor_si128(_mm_shufflehi_epi16(_mm_shufflelo_epi16(low, 0xFF), 0xFF), low8);
      const __m128i inverseHigh = _mm_xor_si128(_mm_shufflehi_epi16(_mm_shufflelo_epi16(high, 0xFF), 0xFF), low8);
      low = _mm_add_epi16(low, scale16(_mm_unpacklo_epi8(under, zero), inverseLow));
      high = _mm_add_epi16(high, scale16(_mm_unpackhi_epi8(under, zero), inverseHigh));
      _mm_storeu_si128(d, _mm_packus_epi16(low, high));
    }
  }
  paintInside(src, row, x, to, w, alpha8);
}

#if defined(__GNUC__)
// Built for AVX2 whatever the rest is built for, and run only where the processor has it.
#define TOYPHONE_AVX2 __attribute__((target("avx2")))

TOYPHONE_AVX2 inline __m256i scale16(__m256i x, __m256i m) {
  return _mm256_mulhi_epu16(_mm256_add_epi16(_mm256_mullo_epi16(x, m), _mm256_set1_epi16(0x80)),
                            _mm256_set1_epi16(257));
}

TOYPHONE_AVX2 inline __m256i lerp16(__m256i a, __m256i b, __m256i w7) {
  return _mm256_add_epi16(a, _mm256_mulhi_epi16(_mm256_slli_epi16(_mm256_sub_epi16(b, a), 1), w7));
}

// The left and right texels of eight pixels whose pairs start at the offsets `at` from `pixels`:
// pairs 0 1 | 4 5 and 2 3 | 6 7 side by side, then their left and right halves sorted apart, so
// that the lefts (and the rights) run 0 1 2 3 | 4 5 6 7.
TOYPHONE_AVX2 inline void loadTexels(const uint32_t* pixels, const int32_t* at, __m256i* left, __m256i* right) {
  auto pairs = [pixels](int32_t first, int32_t second) {
    const __m128 low = _mm_castsi128_ps(loadPair(pixels + first));
    return _mm_loadh_pi(low, reinterpret_cast<const __m64*>(pixels + second));
  };
  const __m256 of0145 = _mm256_insertf128_ps(_mm256_castps128_ps256(pairs(at[0], at[1])), pairs(at[4], at[5]), 1);
  const __m256 of2367 = _mm256_insertf128_ps(_mm256_castps128_ps256(pairs(at[2], at[3])), pairs(at[6], at[7]), 1);
  *left = _mm256_castps_si256(_mm256_shuffle_ps(of0145, of2367, _MM_SHUFFLE(2, 0, 2, 0)));
  *right = _mm256_castps_si256(_mm256_shuffle_ps(of0145, of2367, _MM_SHUFFLE(3, 1, 3, 1)));
}

// What paintInsideAvx2 holds for a row.
struct Avx2Row {
  const uint32_t *pixels, *below;  // the source, and its next row
  __m256i highHalf, weightBits, pitch, zero, colour, alpha, low8, firstTwo, lastTwo;
  uint32_t alpha8;
};

// paintInsideSse2's arithmetic on the eight pixels from d, sampled at u and v: AVX2 works within
// 128-bit halves, so the halves hold pixels 0-3 and 4-7, and each 16-bit register pixels 0, 1, 4,
// 5 or 2, 3, 6, 7. kSome: only the pixels whose lanes are set in `wanted`, the first of them
// among them; the others take its texels and are neither read nor written.
template <bool kSome>
TOYPHONE_AVX2 __attribute__((always_inline)) inline void paintEight(const Avx2Row& k, uint32_t* d, __m256i u, __m256i v,
                                                                    __m256i wanted) {
  __m256i offsets =
      _mm256_madd_epi16(_mm256_or_si256(_mm256_srli_epi32(u, 16), _mm256_and_si256(v, k.highHalf)), k.pitch);
  if constexpr (kSome) offsets = _mm256_blendv_epi8(_mm256_permutevar8x32_epi32(offsets, k.zero), offsets, wanted);
  alignas(32) int32_t at[8];
  _mm256_store_si256(reinterpret_cast<__m256i*>(at), offsets);
  __m256i t00, t10, t01, t11;
  loadTexels(k.pixels, at, &t00, &t10);
  loadTexels(k.below, at, &t01, &t11);
  const __m256i any = _mm256_or_si256(_mm256_or_si256(t00, t10), _mm256_or_si256(t01, t11));
  if (_mm256_testz_si256(any, any)) return;  // all clear
  // Each pixel's weights << 7 on all four of its channels: the low word of its lane, four times.
  const __m256i wu = _mm256_and_si256(_mm256_srli_epi32(u, 1), k.weightBits);
  const __m256i wv = _mm256_and_si256(_mm256_srli_epi32(v, 1), k.weightBits);
  const __m256i wuLow = _mm256_shuffle_epi8(wu, k.firstTwo), wuHigh = _mm256_shuffle_epi8(wu, k.lastTwo);
  const __m256i wvLow = _mm256_shuffle_epi8(wv, k.firstTwo), wvHigh = _mm256_shuffle_epi8(wv, k.lastTwo);
  const __m256i zero = k.zero;
  __m256i low = lerp16(lerp16(_mm256_unpacklo_epi8(t00, zero), _mm256_unpacklo_epi8(t10, zero), wuLow),
                       lerp16(_mm256_unpacklo_epi8(t01, zero), _mm256_unpacklo_epi8(t11, zero), wuLow), wvLow);
  __m256i high = lerp16(lerp16(_mm256_unpackhi_epi8(t00, zero), _mm256_unpackhi_epi8(t10, zero), wuHigh),
                        lerp16(_mm256_unpackhi_epi8(t01, zero), _mm256_unpackhi_epi8(t11, zero), wuHigh), wvHigh);
  if (k.alpha8 != 255) low = scale16(low, k.alpha), high = scale16(high, k.alpha);
  const __m256i s = _mm256_packus_epi16(low, high);
  auto store = [=](__m256i pixels) TOYPHONE_AVX2 {
    if constexpr (kSome)
      _mm256_maskstore_epi32(reinterpret_cast<int*>(d), wanted, pixels);
    else
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(d), pixels);
  };
  const __m256i opaque = _mm256_cmpeq_epi32(_mm256_or_si256(s, k.colour), _mm256_cmpeq_epi32(s, s));
  if (_mm256_movemask_epi8(opaque) == -1) return store(s);
  const __m256i under = kSome ? _mm256_maskload_epi32(reinterpret_cast<const int*>(d), wanted)
                              : _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d));
  const __m256i inverseLow = _mm256_xor_si256(_mm256_shufflehi_epi16(_mm256_shufflelo_epi16(low, 0xFF), 0xFF), k.low8);
  const __m256i inverseHigh =
      _mm256_xor_si256(_mm256_shufflehi_epi16(_mm256_shufflelo_epi16(high, 0xFF), 0xFF), k.low8);
  low = _mm256_add_epi16(low, scale16(_mm256_unpacklo_epi8(under, zero), inverseLow));
  high = _mm256_add_epi16(high, scale16(_mm256_unpackhi_epi8(under, zero), inverseHigh));
  store(_mm256_packus_epi16(low, high));
}

// The same pixels as paintInside, eight at a time, the last few under a mask. Sources too large
// for 16-bit texel coordinates go to paintInsideSse2.
TOYPHONE_AVX2 void paintInsideAvx2(const Source& src, uint32_t* row, int64_t from, int64_t to, const Walk& w,
                                   uint32_t alpha8) {
  if (!(src.width < 32768 && src.height < 32768 && src.pitch < 32768) || to - from < 4)
    return paintInsideSse2(src, row, from, to, w, alpha8);
  const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
  // Inside the source both coordinates fit 32-bit lanes, and steps wrap back into them.
  __m256i u = _mm256_add_epi32(_mm256_set1_epi32(int32_t(w.u(from))),
                               _mm256_mullo_epi32(lane, _mm256_set1_epi32(int32_t(uint32_t(w.du)))));
  __m256i v = _mm256_add_epi32(_mm256_set1_epi32(int32_t(w.v(from))),
                               _mm256_mullo_epi32(lane, _mm256_set1_epi32(int32_t(uint32_t(w.dv)))));
  const __m256i stepU = _mm256_set1_epi32(int32_t(uint32_t(8 * w.du)));
  const __m256i stepV = _mm256_set1_epi32(int32_t(uint32_t(8 * w.dv)));
  const Avx2Row k{
      src.pixels,
      src.pixels + src.pitch,
      _mm256_set1_epi32(int32_t(0xFFFF0000u)),
      _mm256_set1_epi32(0x7F80),
      _mm256_set1_epi32((src.pitch << 16) | 1),
      _mm256_setzero_si256(),
      _mm256_set1_epi32(0x00FFFFFF),
      _mm256_set1_epi16(int16_t(alpha8)),
      _mm256_set1_epi16(0xFF),
      _mm256_setr_epi8(0, 1, 0, 1, 0, 1, 0, 1, 4, 5, 4, 5, 4, 5, 4, 5, 0, 1, 0, 1, 0, 1, 0, 1, 4, 5, 4, 5, 4, 5, 4, 5),
      _mm256_setr_epi8(8, 9, 8, 9, 8, 9, 8, 9, 12, 13, 12, 13, 12, 13, 12, 13, 8, 9, 8, 9, 8, 9, 8, 9, 12, 13, 12, 13,
                       12, 13, 12, 13),
      alpha8};
  int64_t x = from;
  for (; x + 8 <= to; x += 8, u = _mm256_add_epi32(u, stepU), v = _mm256_add_epi32(v, stepV))
    paintEight<false>(k, row + x, u, v, k.zero);
  if (x < to) paintEight<true>(k, row + x, u, v, _mm256_cmpgt_epi32(_mm256_set1_epi32(int32_t(to - x)), lane));
}

bool hasAvx2() {
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
}
#undef TOYPHONE_AVX2
#endif

#endif

using PaintInside = void (*)(const Source&, uint32_t*, int64_t, int64_t, const Walk&, uint32_t);

PaintInside paintInsideWith(TurnedRows rows) {
#if defined(__SSE2__) && defined(__GNUC__)
  if (rows == TurnedRows::Fastest && hasAvx2()) return paintInsideAvx2;
#endif
#if defined(__SSE2__)
  if (rows != TurnedRows::Portable) return paintInsideSse2;
#endif
  return paintInside;
}

// Paints the device pixels [x0, x1) of one row: those near the source's edges one by one with
// its bounds in mind, those well inside it with the row painter chosen.
void paintRow(const Source& src, uint32_t* row, int x0, int x1, const Walk& w, uint32_t alpha8, TurnedRows rows) {
  int64_t from = x0, to = x1;
  narrow(w.u0, w.du, -kOne, src.width * kOne, &from, &to);
  narrow(w.v0, w.dv, -kOne, src.height * kOne, &from, &to);
  if (from >= to) return;
  int64_t insideFrom = from, insideTo = to;
  narrow(w.u0, w.du, 0, (src.width - 1) * kOne, &insideFrom, &insideTo);
  narrow(w.v0, w.dv, 0, (src.height - 1) * kOne, &insideFrom, &insideTo);
  if (insideFrom >= insideTo) return paintEdge(src, row, from, to, w, alpha8);
  paintEdge(src, row, from, insideFrom, w, alpha8);
  paintInsideWith(rows)(src, row, insideFrom, insideTo, w, alpha8);
  paintEdge(src, row, insideTo, to, w, alpha8);
}

// The device pixels of each row whose samples can fall inside the ink's outline. Along row y a
// pixel's sample is q + y * dy + x * dx; a half-plane n . p <= support holds where
// x * (n . dx) <= support - n . q - y * (n . dy), a bound on x from one side, or where n . dx
// is all but nil, a bound on the row alone. The outline stands clear of the ink by more than the
// walk's rounding and the spans' slack.
class InkRows {
 public:
  InkRows(const InkHull& hull, const Matrix& deviceToSource) {
    const Point q = deviceToSource.transformPoint({0.5, 0.5});
    const double step = std::abs(deviceToSource.a) + std::abs(deviceToSource.b);
    for (int k = 0; k < InkHull::kDirections; ++k) {
      const Point n = InkHull::direction(k);
      const double across = n.x * deviceToSource.a + n.y * deviceToSource.b;
      const Bound b{hull.support(k) - n.x * q.x - n.y * q.y, n.x * deviceToSource.c + n.y * deviceToSource.d,
                    std::abs(across) > 1e-6 * step ? 1 / across : 0, std::abs(across)};
      Bounds& side = b.perX > 0 ? upper_ : b.perX < 0 ? lower_ : level_;
      side.bound[side.count++] = b;
    }
  }

  // The same spans from the bounds that can bind on a row of y0..y1: a bound no tighter at both
  // ends than another is no tighter between them.
  InkRows within(int y0, int y1) const {
    InkRows kept;
    keepBinding(lower_, y0, y1 - 1, 1, &kept.lower_);
    keepBinding(upper_, y0, y1 - 1, -1, &kept.upper_);
    kept.level_ = level_;
    return kept;
  }

  // Narrows [*from, *to) to the pixels of row y whose samples may fall inside, a little to spare.
  void narrow(int y, int64_t* from, int64_t* to) const {
    double lo = double(*from), hi = double(*to - 1);
    const double widest = std::max(std::abs(lo), std::abs(hi)) + 1;
    for (int i = 0; i < level_.count; ++i)
      if (level_.bound[i].room(y) + level_.bound[i].across * widest < 0) lo = hi + 1;
    for (int i = 0; i < lower_.count; ++i) lo = std::max(lo, lower_.bound[i].x(y) - kSlack);
    for (int i = 0; i < upper_.count; ++i) hi = std::min(hi, upper_.bound[i].x(y) + kSlack);
    if (!(lo <= hi)) {
      *to = *from;
      return;
    }
    *from = int64_t(std::ceil(lo)), *to = int64_t(std::floor(hi)) + 1;
  }

  // Device pixels a span may reach beyond the outline.
  static constexpr double kSlack = 1e-3;

 private:
  InkRows() = default;
  struct Bound {
    double room0, roomPerRow;  // support - n . q, and n . dy
    double perX;               // 1 / (n . dx), 0 where that is all but nil
    double across;             // |n . dx|
    double room(int y) const { return room0 - y * roomPerRow; }
    double x(int y) const { return room(y) * perX; }
  };
  struct Bounds {
    std::array<Bound, InkHull::kDirections> bound;
    int count = 0;
  };
  // tighter: 1 where the larger bound is the tighter (lower bounds), -1 where the smaller is.
  static void keepBinding(const Bounds& all, int first, int last, int tighter, Bounds* kept) {
    for (int i = 0; i < all.count; ++i) {
      bool beaten = false;
      for (int j = 0; j < all.count && !beaten; ++j) {
        if (j == i) continue;
        const double atFirst = tighter * (all.bound[j].x(first) - all.bound[i].x(first));
        const double atLast = tighter * (all.bound[j].x(last) - all.bound[i].x(last));
        // Of two equal bounds the first is kept.
        beaten = atFirst >= 0 && atLast >= 0 && (atFirst > 0 || atLast > 0 || j < i);
      }
      if (!beaten) kept->bound[kept->count++] = all.bound[i];
    }
  }

  Bounds lower_, upper_, level_;
};

// Whether every sample within the spans of InkRows takes all four of its texels on the source:
// the outline lies inside the texel centres by more than a span's slack and the walk's rounding.
bool inkWellInside(const InkHull& hull, const Source& src, const Matrix& deviceToSource) {
  const double margin = 0.125 + InkRows::kSlack * (std::abs(deviceToSource.a) + std::abs(deviceToSource.b));
  // Directions 0, 4, 8 and 12 face right, down, left and up; texel centres lie at half pixels.
  return -hull.support(8) >= 0.5 + margin && hull.support(0) <= src.width - 0.5 - margin &&
         -hull.support(12) >= 0.5 + margin && hull.support(4) <= src.height - 0.5 - margin;
}

// Paints the rows y0..y1 of the device columns x0..x1 into the target; given `ink`, on each row
// only where it allows, and where it lies well inside the source with the row painter alone.
void paintRect(const Source& src, unsigned char* dst, int dstStride, int offsetX, int offsetY, int x0, int y0, int x1,
               int y1, const Matrix& deviceToSource, uint32_t alpha8, TurnedRows rows, const InkRows* ink,
               bool inkInside) {
  const int64_t du = std::llround(deviceToSource.a * kOne), dv = std::llround(deviceToSource.b * kOne);
  std::optional<InkRows> spans;
  if (ink) spans = ink->within(y0, y1);
  const PaintInside inside = paintInsideWith(rows);
  for (int y = y0; y < y1; ++y) {
    int64_t from = x0, to = x1;
    if (spans) spans->narrow(y, &from, &to);
    if (from >= to) continue;
    // Texel centres lie at half pixels: the sample at a pixel's centre, less one half.
    const Point start = deviceToSource.transformPoint({0.5, y + 0.5});
    const Walk walk{roundToInt((start.x - 0.5) * kOne), roundToInt((start.y - 0.5) * kOne), du, dv};
    auto* row = reinterpret_cast<uint32_t*>(dst + int64_t(y + offsetY) * dstStride) + offsetX;
    if (spans && inkInside)
      inside(src, row, from, to, walk, alpha8);
    else
      paintRow(src, row, int(from), int(to), walk, alpha8, rows);
  }
}

}  // namespace

bool paintTurned(cairo_t* cr, cairo_surface_t* source, const Matrix& sourceToDevice, double alpha, TurnedRows rows,
                 const InkHull* ink) {
  if (cairo_get_operator(cr) != CAIRO_OPERATOR_OVER || alpha <= 0) return alpha <= 0;
  cairo_matrix_t ctm;
  cairo_get_matrix(cr, &ctm);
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
  cairo_surface_flush(source);
  const Source src{reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(source)),
                   cairo_image_surface_get_stride(source) / 4, cairo_image_surface_get_width(source),
                   cairo_image_surface_get_height(source)};
  cairo_surface_flush(target);
  unsigned char* dst = cairo_image_surface_get_data(target);
  const int dstStride = cairo_image_surface_get_stride(target);
  double ox, oy;
  cairo_surface_get_device_offset(target, &ox, &oy);
  const int offsetX = int(std::lround(ox)), offsetY = int(std::lround(oy));
  // The device pixels the turned source can touch, a pixel to spare, inside the target.
  Rectangle reach = sourceToDevice.transformRect({-1, -1, double(src.width) + 2, double(src.height) + 2});
  if (ink) {
    const Rectangle inked = ink->boundsThrough(sourceToDevice);
    reach = ink->isEmpty() ? Rectangle{}
                           : reach.intersection({inked.x - 1, inked.y - 1, inked.width + 2, inked.height + 2});
  }
  int bx0 = std::max(int(std::floor(reach.x)), -offsetX), by0 = std::max(int(std::floor(reach.y)), -offsetY);
  int bx1 = std::min(int(std::ceil(reach.right())), cairo_image_surface_get_width(target) - offsetX);
  int by1 = std::min(int(std::ceil(reach.bottom())), cairo_image_surface_get_height(target) - offsetY);
  const Matrix deviceToSource = sourceToDevice.inverted();
  const uint32_t alpha8 = uint32_t(std::lround(std::min(alpha, 1.0) * 255));
  std::optional<InkRows> inkRows;
  if (ink) inkRows.emplace(*ink, deviceToSource);
  const bool inkInside = ink && inkWellInside(*ink, src, deviceToSource);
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
      if (x0 < x1 && y0 < y1)
        paintRect(src, dst, dstStride, offsetX, offsetY, x0, y0, x1, y1, deviceToSource, alpha8, rows,
                  inkRows ? &*inkRows : nullptr, inkInside);
    }
    cairo_surface_mark_dirty(target);
  }
  cairo_rectangle_list_destroy(clips);
  return whole;
}

}  // namespace engine
