#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/raster/InkHull.h"
#include "engine/raster/PixelOps.h"
#include "engine/raster/TurnedPaint.h"
#include "tests/support/SurfaceDifference.h"

// The turned paint of a layer must draw what cairo's bilinear paint draws, within a level or
// two, wherever the clip and the group it paints into lie; its vector rows must give the bytes
// its portable rows give, and a tile painted alone the bytes of the same tile in a larger clip.

using namespace engine;

namespace {

// A see-through disc with an opaque square and a half-clear stripe: edges of every kind.
SurfacePtr layer() {
  SurfacePtr s = makeSurface(90, 70);
  cairo_t* cr = cairo_create(s.get());
  cairo_arc(cr, 45, 35, 33, 0, 2 * M_PI);
  cairo_set_source_rgba(cr, 0.9, 0.3, 0.4, 0.8);
  cairo_fill(cr);
  cairo_rectangle(cr, 10, 10, 25, 25);
  cairo_set_source_rgb(cr, 0.2, 0.6, 0.9);
  cairo_fill(cr);
  cairo_rectangle(cr, 0, 50, 90, 6);
  cairo_set_source_rgba(cr, 1, 1, 0.2, 0.5);
  cairo_fill(cr);
  cairo_destroy(cr);
  cairo_surface_flush(s.get());
  return s;
}

SurfacePtr background() {
  SurfacePtr s = makeSurface(200, 160);
  cairo_t* cr = cairo_create(s.get());
  cairo_set_source_rgba(cr, 0.5, 0.9, 0.7, 0.6);
  cairo_rectangle(cr, 0, 0, 120, 160);
  cairo_fill(cr);
  cairo_destroy(cr);
  return s;
}

using testsurfaces::maxDifference;

struct Case {
  double degrees, scale, alpha;
  bool clipped, inGroup;
};

// Paints the layer either way, through a clip and into a pushed group if asked.
SurfacePtr paint(const Case& c, bool ours, bool* painted) {
  SurfacePtr target = background();
  cairo_t* cr = cairo_create(target.get());
  if (c.clipped) {
    cairo_rectangle(cr, 30, 20, 110, 90);
    cairo_clip(cr);
  }
  if (c.inGroup) cairo_push_group(cr);
  const double r = c.degrees * M_PI / 180;
  const Matrix m = Matrix::translation(-45, -35).concat(
      {c.scale * std::cos(r), c.scale * std::sin(r), -c.scale * std::sin(r), c.scale * std::cos(r), 100.3, 80.6});
  if (ours) {
    *painted = paintTurned(cr, layer().get(), m, c.alpha);
  } else {
    cairo_matrix_t cm{m.a, m.b, m.c, m.d, m.tx, m.ty};
    cairo_set_matrix(cr, &cm);
    SurfacePtr l = layer();
    cairo_set_source_surface(cr, l.get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    cairo_paint_with_alpha(cr, c.alpha);
    cairo_identity_matrix(cr);
  }
  if (c.inGroup) {
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
  }
  cairo_destroy(cr);
  return target;
}

}  // namespace

TEST(TurnedPaintTest, DrawsWhatCairosBilinearPaintDraws) {
  const Case cases[] = {
      {10, 1, 1, false, false},  {-37, 1, 1, false, false},  {135, 1, 0.6, false, false},
      {20, 1.3, 1, true, false}, {250, 0.8, 1, false, true}, {45, 1, 0.4, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.degrees << " degrees, scale " << c.scale << ", alpha " << c.alpha
                                    << (c.clipped ? ", clipped" : "") << (c.inGroup ? ", in a group" : ""));
    bool painted = false;
    SurfacePtr ours = paint(c, true, &painted);
    ASSERT_TRUE(painted);
    EXPECT_LE(maxDifference(ours.get(), paint(c, false, nullptr).get()), 3);
  }
}

TEST(TurnedPaintTest, LeavesToCairoWhatItCannotPaint) {
  SurfacePtr target = background();
  SurfacePtr before = background();
  cairo_t* cr = cairo_create(target.get());
  const Matrix turn{0.8, 0.6, -0.6, 0.8, 50, 20};
  cairo_set_operator(cr, CAIRO_OPERATOR_ADD);  // not over
  EXPECT_FALSE(paintTurned(cr, layer().get(), turn, 1));
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  cairo_arc(cr, 100, 80, 40, 0, 2 * M_PI);  // a round clip
  cairo_clip(cr);
  EXPECT_FALSE(paintTurned(cr, layer().get(), turn, 1));
  cairo_destroy(cr);
  EXPECT_EQ(maxDifference(target.get(), before.get()), 0);
}

namespace {

// Premultiplied noise in runs: clear, opaque and see-through stretches of every length, so that
// groups of four and eight pixels come out all clear, all opaque and mixed, and a weight or a
// texel given to the wrong lane shows.
void fillNoise(unsigned char* data, int stride, int w, int h) {
  uint32_t seed = 12345;
  auto next = [&seed] { return seed = seed * 1664525u + 1013904223u, seed >> 8; };
  int kind = 0, left = 0;
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
    for (int x = 0; x < w; ++x) {
      if (left-- <= 0) kind = int(next() % 3), left = int(next() % 23);
      const uint32_t a = kind == 0 ? 0 : kind == 1 ? 255 : next() % 256;
      const uint32_t r = next() % (a + 1), g = next() % (a + 1), b = next() % (a + 1);
      row[x] = a << 24 | r << 16 | g << 8 | b;
    }
  }
}

SurfacePtr noise(int w, int h) {
  SurfacePtr s = makeSurface(w, h);
  cairo_surface_flush(s.get());
  fillNoise(cairo_image_surface_get_data(s.get()), cairo_image_surface_get_stride(s.get()), w, h);
  cairo_surface_mark_dirty(s.get());
  return s;
}

// Turned by `degrees` and scaled by (sx, sy) about the layer's centre, which stands at (cx, cy).
Matrix turnedAbout(cairo_surface_t* layer, double degrees, double sx, double sy, double cx, double cy) {
  const double r = degrees * M_PI / 180, c = std::cos(r), s = std::sin(r);
  return Matrix::translation(-cairo_image_surface_get_width(layer) / 2.0, -cairo_image_surface_get_height(layer) / 2.0)
      .concat({sx * c, sx * s, -sy * s, sy * c, cx, cy});
}

struct Clip {
  int x, y, w, h;
};

// The background with the layer painted over it through each clip in turn, each alone.
SurfacePtr paintThrough(cairo_surface_t* layer, const Matrix& m, double alpha, TurnedRows rows,
                        const std::vector<Clip>& clips, const InkHull* ink = nullptr) {
  SurfacePtr target = background();
  cairo_t* cr = cairo_create(target.get());
  for (const Clip& c : clips) {
    cairo_save(cr);
    cairo_rectangle(cr, c.x, c.y, c.w, c.h);
    cairo_clip(cr);
    EXPECT_TRUE(paintTurned(cr, layer, m, alpha, rows, ink));
    cairo_restore(cr);
  }
  cairo_destroy(cr);
  return target;
}

}  // namespace

TEST(TurnedPaintTest, EveryRowPainterGivesTheSameBytes) {
  const SurfacePtr layer = noise(61, 47);
  const double angles[] = {0, 90, 7, 33, 135, 200, -60};
  struct Scale {
    double x, y;
  };
  const Scale scales[] = {{1, 1}, {0.45, 0.45}, {3.7, 2.9}, {-1.2, 1}};  // the last mirrored
  const double alphas[] = {1, 0.5, 0.03};
  // The whole target; one starting inside the layer at odd places; one pixel wide; one across
  // the layer's left edge.
  const Clip clips[] = {{0, 0, 200, 160}, {93, 71, 51, 37}, {101, 0, 1, 160}, {60, 50, 25, 60}};
  const SurfacePtr untouched = background();
  int i = 0;
  for (double degrees : angles) {
    for (const Scale& scale : scales) {
      const double alpha = alphas[i % 3];
      const Clip clip = clips[i++ % 4];
      SCOPED_TRACE(testing::Message() << degrees << " degrees, scale " << scale.x << " x " << scale.y << ", alpha "
                                      << alpha << ", clip at " << clip.x << ", " << clip.y);
      const Matrix m = turnedAbout(layer.get(), degrees, scale.x, scale.y, 100.3, 80.6);
      const SurfacePtr portable = paintThrough(layer.get(), m, alpha, TurnedRows::Portable, {clip});
      ASSERT_GT(maxDifference(portable.get(), untouched.get()), 0);
      EXPECT_EQ(maxDifference(paintThrough(layer.get(), m, alpha, TurnedRows::Sse2, {clip}).get(), portable.get()), 0);
      EXPECT_EQ(maxDifference(paintThrough(layer.get(), m, alpha, TurnedRows::Fastest, {clip}).get(), portable.get()),
                0);
    }
  }
}

TEST(TurnedPaintTest, ATileAloneGetsThePixelsItGetsInALargerClip) {
  const SurfacePtr layer = noise(61, 47);
  std::vector<Clip> tiles;
  for (int y = 0; y < 160; y += 11)
    for (int x = 0; x < 200; x += 13) tiles.push_back({x, y, 13, 11});
  const struct { double degrees, scale; } cases[] = {{17, 1.0 / 3}, {-41, 2.35}, {118, 1.7}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.degrees << " degrees, scale " << c.scale);
    const Matrix m = turnedAbout(layer.get(), c.degrees, c.scale, c.scale, 97.8, 83.1);
    for (TurnedRows rows : {TurnedRows::Portable, TurnedRows::Fastest}) {
      const SurfacePtr whole = paintThrough(layer.get(), m, 0.8, rows, {{0, 0, 200, 160}});
      EXPECT_EQ(maxDifference(paintThrough(layer.get(), m, 0.8, rows, tiles).get(), whole.get()), 0);
    }
  }
}

TEST(TurnedPaintTest, ReadsNothingBeyondItsSourcesRowsAndColumns) {
  // The same pixels twice: packed, and in rows padded with opaque junk over a junk row below.
  constexpr int kWidth = 29, kHeight = 19, kPaddedStride = (kWidth + 3) * 4;
  const SurfacePtr packed = noise(kWidth, kHeight);
  std::vector<unsigned char> padded(size_t(kPaddedStride) * (kHeight + 1), 0xFF);
  fillNoise(padded.data(), kPaddedStride, kWidth, kHeight);
  const SurfacePtr inPadding = adoptSurface(
      cairo_image_surface_create_for_data(padded.data(), CAIRO_FORMAT_ARGB32, kWidth, kHeight, kPaddedStride));
  for (double degrees : {0.0, 30.0, 90.0, 180.0, 250.0}) {
    SCOPED_TRACE(testing::Message() << degrees << " degrees");
    const Matrix m = turnedAbout(packed.get(), degrees, 4.2, 4.2, 100, 80);
    for (TurnedRows rows : {TurnedRows::Portable, TurnedRows::Sse2, TurnedRows::Fastest})
      EXPECT_EQ(maxDifference(paintThrough(inPadding.get(), m, 1, rows, {{0, 0, 200, 160}}).get(),
                              paintThrough(packed.get(), m, 1, rows, {{0, 0, 200, 160}}).get()),
                0);
  }
}

namespace {

// Noise inside a disc, clear beyond it, with a margin of `margin` pixels (negative: the disc
// is cut off by the edges).
SurfacePtr noiseDisc(int w, int h, double margin) {
  SurfacePtr s = noise(w, h);
  cairo_t* cr = cairo_create(s.get());
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_rectangle(cr, -1, -1, w + 2, h + 2);
  cairo_arc(cr, w / 2.0, h / 2.0, std::min(w, h) / 2.0 - margin, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_destroy(cr);
  cairo_surface_flush(s.get());
  return s;
}

}  // namespace

TEST(TurnedPaintTest, SkippingWhatLiesBeyondTheInkChangesNoPixel) {
  // A disc well inside its layer, one just inside, one cut off by the layer's edges.
  const SurfacePtr layers[] = {noiseDisc(61, 55, 6), noiseDisc(40, 40, 0.5), noiseDisc(47, 39, -5)};
  // Whole turns and eighths put some of the hull's sides along the rows.
  const double angles[] = {0, 90, 22.5, 45, 13, 200, -67.5};
  const double scales[] = {1, 0.45, 2.3};
  std::vector<Clip> tiles;
  for (int y = 0; y < 160; y += 16)
    for (int x = 0; x < 200; x += 16) tiles.push_back({x, y, 16, 16});
  for (const SurfacePtr& layer : layers) {
    const InkHull ink = InkHull::ofRaster(layer.get(), {0, 0}, 1);
    for (double degrees : angles) {
      for (double scale : scales) {
        SCOPED_TRACE(testing::Message() << cairo_image_surface_get_width(layer.get()) << " wide, " << degrees
                                        << " degrees, scale " << scale);
        const Matrix m = turnedAbout(layer.get(), degrees, scale, scale, 100.3, 80.6);
        for (TurnedRows rows : {TurnedRows::Portable, TurnedRows::Fastest}) {
          const SurfacePtr everything = paintThrough(layer.get(), m, 0.7, rows, {{0, 0, 200, 160}});
          EXPECT_EQ(
              maxDifference(paintThrough(layer.get(), m, 0.7, rows, {{0, 0, 200, 160}}, &ink).get(), everything.get()),
              0);
          EXPECT_EQ(maxDifference(paintThrough(layer.get(), m, 0.7, rows, tiles, &ink).get(), everything.get()), 0);
        }
      }
    }
  }
}

TEST(TurnedPaintTest, AClearLayerWithItsEmptyHullPaintsNothing) {
  const SurfacePtr clear = makeSurface(30, 20);
  const InkHull ink = InkHull::ofRaster(clear.get(), {0, 0}, 1);
  ASSERT_TRUE(ink.isEmpty());
  const SurfacePtr painted = paintThrough(clear.get(), turnedAbout(clear.get(), 30, 2, 2, 100, 80), 1,
                                          TurnedRows::Fastest, {{0, 0, 200, 160}}, &ink);
  EXPECT_EQ(maxDifference(painted.get(), background().get()), 0);
}
