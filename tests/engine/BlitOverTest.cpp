/*
 * Checks blitOver and fillOver against cairo by painting the same scene twice and comparing the
 * results byte for byte. Each scene starts from repeatable noise, gets a two-part clip and perhaps
 * a group, and then receives one paint from either side through a pair of lambdas. Those
 * comparisons are skipped without AVX2, because there the engine's painters are expected to
 * decline. The last test covers the other half of the contract: returning false for a context they
 * can't match exactly.
 */
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "engine/raster/BlitOver.h"
#include "engine/raster/PixelOps.h"

// Our own OVER rows give the very bytes cairo's paint gives, for every alpha, under clips of
// several rectangles and inside a group (a target with a device offset).

using namespace engine;

namespace {

// Premultiplied pixels of every kind: clear, opaque, and each alpha between.
SurfacePtr noise(int w, int h, cairo_format_t format, unsigned seed) {
  // The generator is seeded by the caller, so equal arguments give equal pixels and a failing case
  // can be run again.
  SurfacePtr s = adoptSurface(cairo_image_surface_create(format, w, h));
  std::mt19937 random(seed);
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s.get()) +
                                            y * cairo_image_surface_get_stride(s.get()));
    for (int x = 0; x < w; ++x) {
      const uint32_t kind = random() % 4;
      const uint32_t a = kind == 0 ? 0 : kind == 1 ? 255 : random() % 256;
      uint32_t p = a << 24;
      // A premultiplied channel may not exceed its alpha, so each is drawn from 0 to a: with a =
      // 100, from 0 to 100.
      for (int shift = 0; shift < 24; shift += 8) p |= (a ? random() % (a + 1) : 0) << shift;
      // RGB24 leaves the top byte unused. It is zero here, so a painter that took it for alpha
      // would draw the source as clear and fail the comparison.
      row[x] = format == CAIRO_FORMAT_RGB24 ? (random() & 0xFFFFFF) : p;
    }
  }
  cairo_surface_mark_dirty(s.get());
  return s;
}

bool samePixels(cairo_surface_t* a, cairo_surface_t* b) {
  const int w = cairo_image_surface_get_width(a), h = cairo_image_surface_get_height(a);
  for (int y = 0; y < h; ++y)
    if (std::memcmp(cairo_image_surface_get_data(a) + y * cairo_image_surface_get_stride(a),
                    cairo_image_surface_get_data(b) + y * cairo_image_surface_get_stride(b), size_t(w) * 4))
      return false;
  return true;
}

// Paints on a copy of under, clipped to two rectangles, inside a group when asked: through
// cairo, or through ours (which must then take it).
template <class Ours, class Cairos>
SurfacePtr painted(cairo_surface_t* under, bool grouped, bool ours, Ours paintOurs, Cairos paintCairos) {
  // This noise only provides a 70 by 50 surface; the SOURCE paint below replaces all of it with
  // under, before any clip is set.
  SurfacePtr out = noise(70, 50, CAIRO_FORMAT_ARGB32, 0);
  cairo_t* cr = cairo_create(out.get());
  cairo_set_source_surface(cr, under, 0, 0);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_paint(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  cairo_rectangle(cr, 3, 2, 40, 30);
  cairo_rectangle(cr, 45, 10, 20, 37);
  cairo_clip(cr);
  // The further clip narrows the two parts to x 5 to 43 and 45 to 63, and cairo sizes the group's
  // surface to the clip, which gives it a device offset. Painting under into the group first gives
  // the tested paint something other than clear pixels to blend with.
  if (grouped) {
    cairo_rectangle(cr, 5, 4, 58, 40);
    cairo_clip(cr);
    cairo_push_group(cr);
    cairo_set_source_surface(cr, under, 0, 0);
    cairo_paint(cr);
  }
  // A refusal has to fail here, since ours would otherwise have painted nothing.
  if (ours)
    EXPECT_TRUE(paintOurs(cr));
  else
    paintCairos(cr);
  if (grouped) {
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
  }
  cairo_destroy(cr);
  cairo_surface_flush(out.get());
  return out;
}

bool hasAvx2() { return __builtin_cpu_supports("avx2"); }

}  // namespace

TEST(BlitOverTest, ABlitGivesCairosBytes) {
  if (!hasAvx2()) GTEST_SKIP() << "no AVX2 here: cairo paints";
  SurfacePtr under = noise(70, 50, CAIRO_FORMAT_ARGB32, 1);
  for (cairo_format_t format : {CAIRO_FORMAT_ARGB32, CAIRO_FORMAT_RGB24})
    for (bool grouped : {false, true})
      for (int x : {-7, 0, 9})
        for (double alpha : {1.0, 0.5, 0.61, 0.999, 0.02, 1.0 / 255}) {
          SCOPED_TRACE(testing::Message()
                       << "format " << format << " grouped " << grouped << " x " << x << " alpha " << alpha);
          SurfacePtr source = noise(37, 29, format, 2 + x);
          auto ours = [&](cairo_t* cr) { return blitOver(cr, source.get(), x, 5, alpha); };
          auto cairos = [&](cairo_t* cr) {
            cairo_set_source_surface(cr, source.get(), x, 5);
            cairo_paint_with_alpha(cr, alpha);
          };
          EXPECT_TRUE(samePixels(painted(under.get(), grouped, true, ours, cairos).get(),
                                 painted(under.get(), grouped, false, ours, cairos).get()));
        }
}

TEST(BlitOverTest, AFadedBlitTakesTheAlphaAsCairoDoes) {
  if (!hasAvx2()) GTEST_SKIP() << "no AVX2 here: cairo paints";
  SurfacePtr under = noise(70, 50, CAIRO_FORMAT_ARGB32, 4), source = noise(37, 29, CAIRO_FORMAT_ARGB32, 5);
  // Steps of 3/512 give 171 alphas from 1/512 to 511/512, which fall at varying distances from the
  // 255ths. With k = 256 the alpha is 0.5, or 127.5 of 255, exactly between two levels.
  for (int k = 1; k < 512; k += 3) {
    const double alpha = k / 512.0;
    SCOPED_TRACE(alpha);
    auto ours = [&](cairo_t* cr) { return blitOver(cr, source.get(), 2, 5, alpha); };
    auto cairos = [&](cairo_t* cr) {
      cairo_set_source_surface(cr, source.get(), 2, 5);
      cairo_paint_with_alpha(cr, alpha);
    };
    ASSERT_TRUE(samePixels(painted(under.get(), false, true, ours, cairos).get(),
                           painted(under.get(), false, false, ours, cairos).get()));
  }
}

TEST(BlitOverTest, AFillGivesCairosBytes) {
  if (!hasAvx2()) GTEST_SKIP() << "no AVX2 here: cairo paints";
  SurfacePtr under = noise(70, 50, CAIRO_FORMAT_ARGB32, 3);
  for (uint32_t pixel : {0x03020103u, 0x80402010u, 0xFF3B2A4Au, 0x00000000u})
    for (bool grouped : {false, true}) {
      SCOPED_TRACE(testing::Message() << std::hex << pixel << " grouped " << grouped);
      const Rectangle box{-4, 3, 61, 45};
      auto ours = [&](cairo_t* cr) { return fillOver(cr, pixel, box); };
      auto cairos = [&](cairo_t* cr) {
        // A repeated one-pixel surface hands cairo the stored premultiplied value as it is, where
        // a colour given as separate channels would be multiplied by alpha and rounded first. The
        // pattern holds its own reference to the surface, so it outlives dot.
        SurfacePtr dot = makeSurface(1, 1);
        *reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(dot.get())) = pixel;
        cairo_surface_mark_dirty(dot.get());
        cairo_set_source_surface(cr, dot.get(), 0, 0);
        cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_REPEAT);
        cairo_rectangle(cr, box.x, box.y, box.width, box.height);
        cairo_fill(cr);
      };
      EXPECT_TRUE(samePixels(painted(under.get(), grouped, true, ours, cairos).get(),
                             painted(under.get(), grouped, false, ours, cairos).get()));
    }
}

TEST(BlitOverTest, LeavesToCairoWhatItCannotPaintExactly) {
  SurfacePtr target = makeSurface(20, 20), source = makeSurface(5, 5);
  cairo_t* cr = cairo_create(target.get());
  cairo_rectangle(cr, 0.5, 0, 10, 10);  // a clip edge inside a pixel
  cairo_clip(cr);
  EXPECT_FALSE(blitOver(cr, source.get(), 0, 0));
  // Each obstacle is removed before the next is set, so every refusal has a single cause.
  cairo_reset_clip(cr);
  cairo_scale(cr, 2, 2);
  EXPECT_FALSE(blitOver(cr, source.get(), 0, 0));
  cairo_identity_matrix(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
  EXPECT_FALSE(fillOver(cr, 0xFF000000u, {0, 0, 5, 5}));
  cairo_destroy(cr);
}
