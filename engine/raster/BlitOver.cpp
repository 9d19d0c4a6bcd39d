#include "engine/raster/BlitOver.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define TOYPHONE_HAS_AVX2_ROWS 1
#endif

namespace engine {

namespace {

// One channel of OVER, as the compositor rounds it: d × (255 - a) / 255, then s added, saturated.
inline uint32_t overPixel(uint32_t s, uint32_t d) {
  const uint32_t ia = 255 - (s >> 24);
  uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const uint32_t t = ((d >> shift) & 0xFF) * ia + 0x80;
    const uint32_t c = std::min<uint32_t>(((s >> shift) & 0xFF) + ((t + (t >> 8)) >> 8), 255);
    out |= c << shift;
  }
  return out;
}

// Each channel of s × m / 255, as the compositor rounds it.
inline uint32_t fadePixel(uint32_t s, uint32_t m) {
  uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const uint32_t t = ((s >> shift) & 0xFF) * m + 0x80;
    out |= ((t + (t >> 8)) >> 8) << shift;
  }
  return out;
}

#if defined(TOYPHONE_HAS_AVX2_ROWS)
// Built for AVX2 whatever the rest is built for, and run only where the processor has it.
#define TOYPHONE_AVX2 __attribute__((target("avx2")))

// Eight destination pixels under eight source pixels whose alphas, spread to every channel as
// 255 - a in 16 bits, are iaLow (pixels 0 1 | 4 5) and iaHigh (2 3 | 6 7).
TOYPHONE_AVX2 inline __m256i overEight(__m256i s, __m256i d, __m256i iaLow, __m256i iaHigh) {
  const __m256i zero = _mm256_setzero_si256(), half = _mm256_set1_epi16(0x80), by257 = _mm256_set1_epi16(257);
  __m256i low = _mm256_mullo_epi16(_mm256_unpacklo_epi8(d, zero), iaLow);
  __m256i high = _mm256_mullo_epi16(_mm256_unpackhi_epi8(d, zero), iaHigh);
  low = _mm256_mulhi_epu16(_mm256_add_epi16(low, half), by257);
  high = _mm256_mulhi_epu16(_mm256_add_epi16(high, half), by257);
  return _mm256_adds_epu8(s, _mm256_packus_epi16(low, high));
}

// 255 - alpha of each pixel of the unpacked half, in all four of its channels.
TOYPHONE_AVX2 inline __m256i inverseAlpha(__m256i unpacked) {
  const __m256i alpha = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(unpacked, 0xFF), 0xFF);
  return _mm256_xor_si256(alpha, _mm256_set1_epi16(0xFF));
}

TOYPHONE_AVX2 void overRow(uint32_t* d, const uint32_t* s, int n) {
  const __m256i zero = _mm256_setzero_si256(), alphas = _mm256_set1_epi32(int32_t(0xFF000000));
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    const __m256i src = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i));
    if (_mm256_testz_si256(src, src)) continue;  // clear: nothing changes
    __m256i* at = reinterpret_cast<__m256i*>(d + i);
    if (_mm256_testc_si256(src, alphas)) {  // opaque: the source itself
      _mm256_storeu_si256(at, src);
      continue;
    }
    const __m256i iaLow = inverseAlpha(_mm256_unpacklo_epi8(src, zero));
    const __m256i iaHigh = inverseAlpha(_mm256_unpackhi_epi8(src, zero));
    _mm256_storeu_si256(at, overEight(src, _mm256_loadu_si256(at), iaLow, iaHigh));
  }
  for (; i < n; ++i) d[i] = overPixel(s[i], d[i]);
}

// The same with every source pixel faded by m / 255 first (the source's RGB24 pixels taken as
// opaque when opaque is set).
TOYPHONE_AVX2 void fadedRow(uint32_t* d, const uint32_t* s, int n, uint32_t m, bool opaque) {
  const __m256i zero = _mm256_setzero_si256(), mask = _mm256_set1_epi16(int16_t(m));
  const __m256i half = _mm256_set1_epi16(0x80), by257 = _mm256_set1_epi16(257);
  const __m256i alphas = _mm256_set1_epi32(opaque ? int32_t(0xFF000000) : 0);
  const uint32_t alpha = opaque ? 0xFF000000u : 0;
  auto fade = [&](__m256i half16) TOYPHONE_AVX2 {
    return _mm256_mulhi_epu16(_mm256_add_epi16(_mm256_mullo_epi16(half16, mask), half), by257);
  };
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    const __m256i given = _mm256_or_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i)), alphas);
    if (_mm256_testz_si256(given, given)) continue;
    const __m256i low = fade(_mm256_unpacklo_epi8(given, zero)), high = fade(_mm256_unpackhi_epi8(given, zero));
    const __m256i src = _mm256_packus_epi16(low, high);
    __m256i* at = reinterpret_cast<__m256i*>(d + i);
    _mm256_storeu_si256(at, overEight(src, _mm256_loadu_si256(at), inverseAlpha(low), inverseAlpha(high)));
  }
  for (; i < n; ++i) d[i] = overPixel(fadePixel(s[i] | alpha, m), d[i]);
}

TOYPHONE_AVX2 void opaqueRow(uint32_t* d, const uint32_t* s, int n) {
  const __m256i alphas = _mm256_set1_epi32(int32_t(0xFF000000));
  int i = 0;
  for (; i + 8 <= n; i += 8)
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i),
                        _mm256_or_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i)), alphas));
  for (; i < n; ++i) d[i] = s[i] | 0xFF000000u;
}

TOYPHONE_AVX2 void fillRow(uint32_t* d, uint32_t pixel, int n) {
  const __m256i src = _mm256_set1_epi32(int32_t(pixel));
  const __m256i ia = inverseAlpha(_mm256_unpacklo_epi8(src, _mm256_setzero_si256()));
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    __m256i* at = reinterpret_cast<__m256i*>(d + i);
    _mm256_storeu_si256(at, overEight(src, _mm256_loadu_si256(at), ia, ia));
  }
  for (; i < n; ++i) d[i] = overPixel(pixel, d[i]);
}

#undef TOYPHONE_AVX2

bool hasAvx2() {
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
}
#else
bool hasAvx2() { return false; }
void overRow(uint32_t*, const uint32_t*, int) {}
void fadedRow(uint32_t*, const uint32_t*, int, uint32_t, bool) {}
void opaqueRow(uint32_t*, const uint32_t*, int) {}
void fillRow(uint32_t*, uint32_t, int) {}
#endif

// Calls row(pixels, x0, x1) for each row of area (device pixels) inside the clip and the target,
// pixels pointing at device pixel (0, y) of that row, when cr paints as these rows can.
template <class Row>
bool eachRow(cairo_t* cr, const Rectangle& area, Row row) {
  if (!hasAvx2() || cairo_get_operator(cr) != CAIRO_OPERATOR_OVER) return false;
  cairo_matrix_t ctm;
  cairo_get_matrix(cr, &ctm);
  if (ctm.xx != 1 || ctm.yy != 1 || ctm.xy != 0 || ctm.yx != 0 || ctm.x0 != 0 || ctm.y0 != 0) return false;
  cairo_surface_t* target = cairo_get_group_target(cr);
  if (cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE ||
      cairo_image_surface_get_format(target) != CAIRO_FORMAT_ARGB32)
    return false;
  cairo_rectangle_list_t* clips = cairo_copy_clip_rectangle_list(cr);
  bool whole = clips->status == CAIRO_STATUS_SUCCESS;
  for (int i = 0; whole && i < clips->num_rectangles; ++i) {
    // A clip edge inside a pixel would need a partial pixel: cairo does those.
    const cairo_rectangle_t& r = clips->rectangles[i];
    whole = r.x == std::floor(r.x) && r.y == std::floor(r.y) && r.width == std::floor(r.width) &&
            r.height == std::floor(r.height);
  }
  if (!whole) {
    cairo_rectangle_list_destroy(clips);
    return false;
  }
  double ox, oy;
  cairo_surface_get_device_offset(target, &ox, &oy);
  const int offsetX = int(std::lround(ox)), offsetY = int(std::lround(oy));
  const int width = cairo_image_surface_get_width(target), height = cairo_image_surface_get_height(target);
  const int stride = cairo_image_surface_get_stride(target);
  cairo_surface_flush(target);
  unsigned char* data = cairo_image_surface_get_data(target);
  for (int i = 0; i < clips->num_rectangles; ++i) {
    const cairo_rectangle_t& r = clips->rectangles[i];
    const int x0 = std::max({int(r.x), int(area.x), -offsetX});
    const int y0 = std::max({int(r.y), int(area.y), -offsetY});
    const int x1 = std::min({int(r.x + r.width), int(area.right()), width - offsetX});
    const int y1 = std::min({int(r.y + r.height), int(area.bottom()), height - offsetY});
    for (int y = y0; y < y1 && x0 < x1; ++y)
      row(reinterpret_cast<uint32_t*>(data + size_t(y + offsetY) * stride) + offsetX, x0, x1, y);
  }
  cairo_surface_mark_dirty(target);
  cairo_rectangle_list_destroy(clips);
  return true;
}

}  // namespace

bool blitOver(cairo_t* cr, cairo_surface_t* source, int x, int y, double alpha) {
  if (cairo_surface_get_type(source) != CAIRO_SURFACE_TYPE_IMAGE || !(alpha > 0)) return false;
  // The alpha as the compositor's 8-bit mask takes it: cairo keeps it in 16 bits, rounded.
  const uint32_t m = alpha >= 1 ? 255 : uint32_t(alpha * 65535 + 0.5) >> 8;
  const cairo_format_t format = cairo_image_surface_get_format(source);
  if (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24) return false;
  cairo_surface_flush(source);
  const unsigned char* pixels = cairo_image_surface_get_data(source);
  const int stride = cairo_image_surface_get_stride(source);
  const Rectangle area{double(x), double(y), double(cairo_image_surface_get_width(source)),
                       double(cairo_image_surface_get_height(source))};
  return eachRow(cr, area, [&](uint32_t* row, int x0, int x1, int y0) {
    const uint32_t* from = reinterpret_cast<const uint32_t*>(pixels + size_t(y0 - y) * stride) + (x0 - x);
    if (m < 255)
      fadedRow(row + x0, from, x1 - x0, m, format == CAIRO_FORMAT_RGB24);
    else if (format == CAIRO_FORMAT_RGB24)
      opaqueRow(row + x0, from, x1 - x0);
    else
      overRow(row + x0, from, x1 - x0);
  });
}

bool fillOver(cairo_t* cr, uint32_t pixel, const Rectangle& box) {
  return eachRow(cr, box, [&](uint32_t* row, int x0, int x1, int) { fillRow(row + x0, pixel, x1 - x0); });
}

}  // namespace engine
