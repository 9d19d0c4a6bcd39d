/*
 * Works out how far a list of filters enlarges an image, and runs the list over a surface. Padding
 * depends on the filter's settings and the scale alone, not on pixels, so a caller can learn the
 * growth before drawing. Applying a list feeds each effect's output to the next, handing it the
 * padding worked out for that filter, and the sum reported at the end equals what filterPadding
 * gives for the same list.
 */
#include "engine/raster/Filters.h"

#include <algorithm>

#include "engine/raster/BoxBlur.h"
#include "engine/raster/FilterEffects.h"

namespace engine {

namespace {

int passesFor(int quality) { return std::clamp(quality, 0, 15); }

// Growth of a blur that spreads (ex, ey) pixels, moved by (dx, dy); never negative, as the
// object's own box always stays in the image.
Padding spread(int ex, int ey, int dx, int dy) {
  // A shadow spreading 3 pixels and moved 5 right gets left max(0, 3 - 5) = 0 and right 3 + 5 = 8.
  return {.left = std::max(0, ex - dx),
          .top = std::max(0, ey - dy),
          .right = std::max(0, ex + dx),
          .bottom = std::max(0, ey + dy)};
}

struct PaddingOf {
  double scale;
  Padding operator()(const GlowFilter& f) const {
    if (f.inner) return {};
    int p = passesFor(f.quality);
    return spread(blurExtent(f.blurX * scale, p), blurExtent(f.blurY * scale, p), 0, 0);
  }
  Padding operator()(const DropShadowFilter& f) const {
    // An inner shadow paints within the shape, so neither its blur nor its offset needs room.
    if (f.inner) return {};
    int p = passesFor(f.quality), dx = 0, dy = 0;
    dropShadowOffset(f, scale, &dx, &dy);
    return spread(blurExtent(f.blurX * scale, p), blurExtent(f.blurY * scale, p), dx, dy);
  }
  Padding operator()(const BlurFilter& f) const {
    int p = passesFor(f.quality);
    return spread(blurExtent(f.blurX * scale, p), blurExtent(f.blurY * scale, p), 0, 0);
  }
  Padding operator()(const ColorMatrixFilter&) const { return {}; }
};

bool isArgbImage(cairo_surface_t* s) {
  // The order matters: a null pointer stops here, and the format is asked only of an image
  // surface.
  return s && cairo_surface_status(s) == CAIRO_STATUS_SUCCESS &&
         cairo_surface_get_type(s) == CAIRO_SURFACE_TYPE_IMAGE &&
         cairo_image_surface_get_format(s) == CAIRO_FORMAT_ARGB32;
}

}  // namespace

Padding filterPadding(const Filter& filter, double scale) { return std::visit(PaddingOf{scale}, filter); }

Padding filterPadding(const std::vector<Filter>& filters, double scale) {
  Padding total;
  for (const Filter& f : filters) total = total + filterPadding(f, scale);
  return total;
}

SurfacePtr applyFilters(const std::vector<Filter>& filters, cairo_surface_t* source, double scale,
                        Padding* outPadding) {
  // Cleared first, so every null return below leaves a zero padding.
  if (outPadding) *outPadding = {};
  if (!isArgbImage(source)) return nullptr;
  if (filters.empty()) return copySurface(source);
  // Each effect makes a new surface from the previous one; the source itself is only read.
  SurfacePtr current;
  Padding total;
  for (const Filter& filter : filters) {
    cairo_surface_t* input = current ? current.get() : source;
    Padding pad = filterPadding(filter, scale);
    SurfacePtr next = std::visit(
        [&](const auto& f) -> SurfacePtr {
          using T = std::decay_t<decltype(f)>;
          // The last branch takes whatever type remains: a new kind of filter needs its own branch
          // here and an overload in PaddingOf.
          if constexpr (std::is_same_v<T, GlowFilter>)
            return applyGlow(f, input, scale, pad);
          else if constexpr (std::is_same_v<T, DropShadowFilter>)
            return applyDropShadow(f, input, scale, pad);
          else if constexpr (std::is_same_v<T, BlurFilter>)
            return applyBlur(f, input, scale, pad);
          else
            return applyColorMatrix(f, input, pad);
        },
        filter);
    // One failed effect drops the whole result, not just its own step.
    if (!next) return nullptr;
    current = std::move(next);
    total = total + pad;
  }
  if (outPadding) *outPadding = total;
  return current;
}

}  // namespace engine
