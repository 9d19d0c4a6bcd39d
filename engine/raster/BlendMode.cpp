#include "engine/raster/BlendMode.h"

#include <array>

namespace engine {

namespace {
constexpr std::array<std::string_view, 14> kNames = {"normal", "layer",      "multiply", "screen",   "lighten",
                                                     "darken", "difference", "add",      "subtract", "invert",
                                                     "alpha",  "erase",      "overlay",  "hardlight"};
}

cairo_operator_t toCairoOperator(BlendMode mode) {
  switch (mode) {
    case BlendMode::Normal:
    case BlendMode::Layer: return CAIRO_OPERATOR_OVER;  // Layer only changes grouping, not the blend
    case BlendMode::Multiply: return CAIRO_OPERATOR_MULTIPLY;
    case BlendMode::Screen: return CAIRO_OPERATOR_SCREEN;
    case BlendMode::Lighten: return CAIRO_OPERATOR_LIGHTEN;
    case BlendMode::Darken: return CAIRO_OPERATOR_DARKEN;
    case BlendMode::Difference: return CAIRO_OPERATOR_DIFFERENCE;
    case BlendMode::Add: return CAIRO_OPERATOR_ADD;
    // cairo has no subtract: difference is |below - object|, which equals below - object
    // wherever the object is the darker one, the common case (darkening with a dim colour).
    // NOLINTNEXTLINE(bugprone-branch-clone): Subtract and Invert draw alike, each for its own reason
    case BlendMode::Subtract: return CAIRO_OPERATOR_DIFFERENCE;
    // cairo has no invert either: difference gives 1 - below exactly where the object is
    // opaque white; for an exact invert draw an opaque white mask of the object's alpha.
    case BlendMode::Invert: return CAIRO_OPERATOR_DIFFERENCE;
    // Alpha and Erase act on what is beneath, so they only make sense inside a parent
    // drawn as its own group (a parent with Layer), where what lies beneath is that parent's own
    // drawing.
    case BlendMode::Alpha: return CAIRO_OPERATOR_DEST_IN;
    case BlendMode::Erase: return CAIRO_OPERATOR_DEST_OUT;
    case BlendMode::Overlay: return CAIRO_OPERATOR_OVERLAY;
    case BlendMode::Hardlight: return CAIRO_OPERATOR_HARD_LIGHT;
  }
  return CAIRO_OPERATOR_OVER;
}

std::string_view blendModeName(BlendMode mode) { return kNames[size_t(mode)]; }

std::optional<BlendMode> blendModeFromName(std::string_view name) {
  for (size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return BlendMode(i);
  return std::nullopt;
}

}  // namespace engine
